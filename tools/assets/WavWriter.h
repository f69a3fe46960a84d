#pragma once
// Mono 16-bit PCM WAV files: the plain 44-byte header, then the samples,
// little-endian. Samples are in [-1, 1]; anything beyond is clamped.

#include <cstdint>
#include <vector>

namespace assets {

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace assets
