// WAV bytes through the game's reader: the chunk walk, the format checks and
// the sample copy. A sound that comes back must hold whole frames of the
// channels it claims, at a rate it accepts.

#include <cstddef>
#include <cstdint>

#include "audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const WavSound sound = decodeWav(data, size);
    if (sound.empty()) return 0;
    if (sound.channels != 1 && sound.channels != 2) __builtin_trap();
    if (sound.samples.size() % sound.channels != 0 || sound.samples.size() * 2 > size) __builtin_trap();
    if (sound.sampleRate < 1000 || sound.sampleRate > 192000) __builtin_trap();
    return 0;
}
