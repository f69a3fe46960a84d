#pragma once
// The game's sound: the default audio device, every cue's sound loaded once
// at start-up, the ambient loop from then on, and a cue played on request.
// Sounds are not placed in space: each plays at its own level, centred.
// This is the only code that includes OpenAL. Nothing here stops the game:
// a device that is missing or will not start, or a sound file that is
// missing or broken, costs one console line each, and whatever cannot play
// is silent. Muting silences the output and skips new cues; the ambient
// loop goes on unheard, so unmuting brings it back where it would be.

#include <array>
#include <memory>

#include "audio/SoundCues.h"

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Reads the cues from the working directory's sounds/ folder.
    void open(bool startMuted);
    void close();
    void play(SoundCue cue);
    void setMuted(bool muted);
    bool muted() const { return isMuted; }
    // A device is open and at least one sound loaded.
    bool audible() const;

private:
    struct Device;
    std::unique_ptr<Device> device;
    bool isMuted = false;
};
