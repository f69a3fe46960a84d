#include "audio/SoundPlayer.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "audio/WavFile.h"
#include "resources/Console.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Cues that may sound at once; a ninth takes the voice that started longest ago.
constexpr std::size_t cueVoices = 8;

// The sound libraries below OpenAL speak for themselves on standard error
// when a device cannot be opened (ALSA writes eight lines on a machine with
// no sound card). The game says so in one line of its own, so theirs are
// held back while the device opens and starts.
class QuietStandardError {
public:
    QuietStandardError() {
#ifndef __EMSCRIPTEN__
        std::fflush(stderr);
        saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
#endif
    }
    ~QuietStandardError() {
#ifndef __EMSCRIPTEN__
        if (saved < 0) return;
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
#endif
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved = -1;
};

}  // namespace

struct SoundPlayer::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::array<ALuint, soundCueCount> buffers{};  // 0 where the sound could not be loaded
    std::array<ALuint, cueVoices> voices{};
    ALuint ambientVoice = 0;
    std::size_t nextVoice = 0;
    bool voicesMade = false;

    ~Device() {
        if (context != nullptr) {
            if (voicesMade) {
                // One by one: the browser's OpenAL (Emscripten 3.1.6) takes
                // the sources' names for the sources in alSourceStopv and
                // throws, which would end the page without its last message.
                for (ALuint voice : voices) alSourceStop(voice);
                alSourceStop(ambientVoice);
                alDeleteSources(static_cast<ALsizei>(voices.size()), voices.data());
                alDeleteSources(1, &ambientVoice);
            }
            for (ALuint buffer : buffers) {
                if (buffer != 0) alDeleteBuffers(1, &buffer);
            }
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        // Closing is what makes a file-writing device finish its file.
        if (device != nullptr) alcCloseDevice(device);
    }

    // Why the sound will not play (its path first), or nothing when it will.
    std::optional<std::string> load(const SoundFile& file) {
        std::string reason;
        const WavSound sound = readWavFile(file.path, &reason);
        if (sound.empty()) return reason;
        ALuint buffer = 0;
        alGetError();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                     static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), sound.sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            if (alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
            return std::string(file.path) + ": the audio device refused it";
        }
        buffers[static_cast<std::size_t>(file.cue)] = buffer;
        return std::nullopt;
    }

    bool makeVoices() {
        alGetError();
        alGenSources(static_cast<ALsizei>(voices.size()), voices.data());
        if (alGetError() != AL_NO_ERROR) return false;
        alGenSources(1, &ambientVoice);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteSources(static_cast<ALsizei>(voices.size()), voices.data());
            return false;
        }
        voicesMade = true;
        // At the listener, so no position pans or fades them.
        for (ALuint voice : voices) alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(ambientVoice, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(ambientVoice, AL_LOOPING, AL_TRUE);
        return true;
    }
};

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() {
    close();
}

void SoundPlayer::open(bool startMuted) {
    close();
    isMuted = startMuted;
    auto opened = std::make_unique<Device>();
    {
        const QuietStandardError quiet;
        opened->device = alcOpenDevice(nullptr);
        if (opened->device != nullptr) opened->context = alcCreateContext(opened->device, nullptr);
    }
    if (opened->device == nullptr) {
        printMessage("No sound: no audio device could be opened");
        return;
    }
    if (opened->context == nullptr || alcMakeContextCurrent(opened->context) == ALC_FALSE) {
        printMessage("No sound: the audio device would not start");
        return;
    }
    if (!opened->makeVoices()) {
        printMessage("No sound: the audio device has no voices to play on");
        return;
    }
    std::vector<std::string> problems;
    for (const SoundFile& file : soundFiles) {
        if (std::optional<std::string> problem = opened->load(file)) problems.push_back(*problem);
    }
    // A missing sounds/ folder is one cause, not one per file.
    if (problems.size() == soundCueCount) {
        printMessage("No sound: no sound file could be read (" + problems.front() + ")");
        return;
    }
    for (const std::string& problem : problems) printMessage("No sound for " + problem);
    device = std::move(opened);
    setMuted(isMuted);
    const ALuint ambient = device->buffers[static_cast<std::size_t>(SoundCue::Ambient)];
    if (ambient != 0) {
        alSourcei(device->ambientVoice, AL_BUFFER, static_cast<ALint>(ambient));
        alSourcePlay(device->ambientVoice);
    }
}

void SoundPlayer::close() {
    device.reset();
}

bool SoundPlayer::audible() const {
    if (!device) return false;
    for (ALuint buffer : device->buffers) {
        if (buffer != 0) return true;
    }
    return false;
}

void SoundPlayer::play(SoundCue cue) {
    if (!device || isMuted) return;
    const ALuint buffer = device->buffers[static_cast<std::size_t>(cue)];
    if (buffer == 0) return;
    const ALuint voice = device->voices[device->nextVoice];
    device->nextVoice = (device->nextVoice + 1) % device->voices.size();
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(voice);
}

void SoundPlayer::setMuted(bool muted) {
    isMuted = muted;
    if (device) alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
}
