#pragma once
// A sound read from a RIFF WAVE file: 16-bit signed PCM, one or two
// channels, samples interleaved as stored. The chunks may come in any order
// and unknown ones are skipped; WAVE_FORMAT_EXTENSIBLE is read when its
// sub-format is plain PCM. Anything else is refused with a reason, and no
// read ever goes past the bytes given.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct WavSound {
    int sampleRate = 0;  // frames per second
    int channels = 0;
    std::vector<std::int16_t> samples;  // frames x channels

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    bool empty() const { return samples.empty(); }
};

// The largest file the game reads: far above any of its sounds, well below
// what would strain memory.
constexpr std::size_t maxWavBytes = 16u << 20;

// Empty on failure, with the reason in *reason when given.
WavSound decodeWav(const std::uint8_t* bytes, std::size_t size, std::string* reason = nullptr);
// The file's path leads its reason.
WavSound readWavFile(const std::string& path, std::string* reason = nullptr);
