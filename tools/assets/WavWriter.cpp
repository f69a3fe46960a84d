/*
 * Builds a whole WAV file in memory: a RIFF header holding one "fmt " chunk and one "data" chunk,
 * then the samples. putTag writes a chunk id's characters without the string's terminator, and
 * putUint writes a field of the given byte count, lowest byte first, as the format's little-endian
 * fields need.
 */
#include "tools/assets/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assets {
namespace {

constexpr std::uint16_t pcmFormat = 1;
constexpr std::uint16_t bytesPerSample = 2;

void putTag(std::vector<std::uint8_t>& bytes, const char* tag) {
    bytes.insert(bytes.end(), tag, tag + std::strlen(tag));
}

void putUint(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate) {
    // Two bytes per mono sample, e.g. 22050 samples give 44100 data bytes.
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    putTag(bytes, "RIFF");
    // The RIFF size counts everything after this field: "WAVE" (4) + fmt chunk (24) + data header
    // (8) + samples, hence 36 + dataSize; the whole file is the 44 + dataSize reserved above.
    putUint(bytes, 36 + dataSize, 4);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    putUint(bytes, 16, 4);
    putUint(bytes, pcmFormat, 2);
    putUint(bytes, 1, 2);  // mono
    putUint(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    putUint(bytes, static_cast<std::uint32_t>(sampleRate) * bytesPerSample, 4);
    putUint(bytes, bytesPerSample, 2);
    putUint(bytes, 8 * bytesPerSample, 2);
    putTag(bytes, "data");
    putUint(bytes, dataSize, 4);
    for (float sample : samples) {
        // Scaling by 32767 maps -1 to -32767, never -32768. The casts through int16 and uint16
        // keep the two's-complement bits, e.g. -1 becomes 0xffff.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        putUint(bytes, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))), 2);
    }
    return bytes;
}

}  // namespace assets
