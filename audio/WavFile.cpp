/*
 * Decodes a RIFF WAVE file's bytes into 16-bit PCM samples, mono or stereo, and reads such a file
 * from disk. readWavFile reads the whole file, up to maxWavBytes, and hands the bytes to
 * decodeWav. decodeWav walks the chunks inside the bytes, takes the format from the fmt chunk
 * through readFormat and the samples from the data chunk, and checks the format before it copies
 * anything. Every failure returns an empty WavSound and, when a reason pointer is given, one line
 * saying why.
 */
#include "audio/WavFile.h"

#include <cstring>

#include "resources/WholeFile.h"

namespace {

constexpr std::uint16_t pcmFormat = 1;
constexpr std::uint16_t extensibleFormat = 0xfffe;
constexpr std::size_t riffHeaderSize = 12;
constexpr std::size_t chunkHeaderSize = 8;
constexpr std::size_t plainFormatSize = 16;
// cbSize, valid bits, channel mask, then the sub-format GUID, whose first
// two bytes are the plain format tag.
constexpr std::size_t extensibleFormatSize = 40;
constexpr std::size_t subFormatOffset = 24;

// Little-endian, as RIFF stores its numbers: the bytes 0x34 0x12 read as 0x1234.
std::uint16_t readUint16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t readUint32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Fills the reason only when one is asked for, and returns an empty sound so that a failing check
// can return refuse(...) directly.
WavSound refuse(std::string* reason, const char* why) {
    if (reason != nullptr) *reason = why;
    return {};
}

struct Format {
    bool found = false;
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
};

// Reads the fmt chunk's body; false when it is too short for its tag.
bool readFormat(const std::uint8_t* body, std::size_t size, Format& format) {
    // In the plain layout the tag is at byte 0, the channels at 2, the rate at 4, the byte rate at
    // 8 (not read), the block align at 12 and the bits at 14.
    if (size < plainFormatSize) return false;
    format.found = true;
    format.tag = readUint16(body);
    format.channels = readUint16(body + 2);
    format.sampleRate = readUint32(body + 4);
    format.blockAlign = readUint16(body + 12);
    format.bitsPerSample = readUint16(body + 14);
    // Here the tag read above is replaced by the sub-format's tag, so an extensible file holding
    // PCM passes as plain PCM. Its block align and bits still come from the plain part.
    if (format.tag == extensibleFormat) {
        if (size < extensibleFormatSize) return false;
        format.tag = readUint16(body + subFormatOffset);
    }
    return true;
}

}  // namespace

WavSound decodeWav(const std::uint8_t* bytes, std::size_t size, std::string* reason) {
    if (size < riffHeaderSize || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        return refuse(reason, "not a RIFF WAVE file");
    }
    Format format;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    // The RIFF size is not trusted: the chunks are walked within the bytes.
    std::size_t offset = riffHeaderSize;
    // The step check below keeps offset at or below size, so this subtraction cannot wrap. The
    // loop goes on while a whole chunk header still fits.
    while (size - offset >= chunkHeaderSize) {
        const std::uint8_t* chunk = bytes + offset;
        const std::size_t chunkSize = readUint32(chunk + 4);
        const std::size_t available = size - offset - chunkHeaderSize;
        // The size is compared with the bytes left, not added to the offset, so a 32-bit size near
        // its maximum cannot overflow the sum.
        if (chunkSize > available) return refuse(reason, "a chunk runs past the end of the file");
        const std::uint8_t* body = chunk + chunkHeaderSize;
        // A later fmt or data chunk replaces an earlier one.
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!readFormat(body, chunkSize, format)) return refuse(reason, "the format chunk is too short");
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = body;
            dataSize = chunkSize;
        }
        // Chunks start on even offsets: an odd-sized one is followed by a pad byte.
        const std::size_t step = chunkHeaderSize + chunkSize + (chunkSize & 1);
        // This ends the walk when a last odd-sized chunk lacks its pad byte, instead of stepping
        // past the end.
        if (step > size - offset) break;
        offset += step;
    }
    if (!format.found) return refuse(reason, "no format chunk");
    if (format.tag != pcmFormat || format.bitsPerSample != 16) return refuse(reason, "not 16-bit PCM");
    if (format.channels != 1 && format.channels != 2) return refuse(reason, "neither mono nor stereo");
    // For example, stereo needs a block align of 4 and mono a block align of 2.
    if (format.blockAlign != 2 * format.channels) return refuse(reason, "the block size does not match the channels");
    if (format.sampleRate < 1000 || format.sampleRate > 192000) return refuse(reason, "a sample rate out of range");
    if (data == nullptr) return refuse(reason, "no data chunk");
    // A trailing partial frame is dropped: 10 data bytes of stereo give 2 frames, and 8 bytes are
    // used.
    const std::size_t frames = dataSize / format.blockAlign;
    if (frames == 0) return refuse(reason, "no samples");

    WavSound sound;
    sound.sampleRate = static_cast<int>(format.sampleRate);
    sound.channels = format.channels;
    sound.samples.resize(frames * format.channels);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // Each little-endian 16-bit word becomes one signed sample.
        sound.samples[i] = static_cast<std::int16_t>(readUint16(data + 2 * i));
    }
    return sound;
}

WavSound readWavFile(const std::string& path, std::string* reason) {
    const WholeFile file = readWholeFile(path, maxWavBytes);
    std::string why;
    WavSound sound;
    switch (file.outcome) {
        case WholeFile::Outcome::Missing:
            why = "cannot open file";
            break;
        case WholeFile::Outcome::Unreadable:
        case WholeFile::Outcome::Refused:
            why = file.reason;
            break;
        case WholeFile::Outcome::Read:
            sound = decodeWav(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size(), &why);
            break;
    }
    // The reason starts with the path, as in "sounds/fire.wav: no data chunk".
    if (sound.empty() && reason != nullptr) *reason = path + ": " + why;
    return sound;
}
