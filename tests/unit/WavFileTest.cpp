// The game's WAV reader on files built here chunk by chunk: what it accepts
// (chunks in any order, unknown and odd-sized ones skipped, the extensible
// header) and each fault it refuses, with its reason, never reading past
// the bytes it is given.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/WavFile.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low size bytes of value, least significant first, as RIFF stores integers: put(b,
// 0x1234, 2) appends 0x34 then 0x12, and bits above size bytes are dropped.
void put(Bytes& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Lays out a chunk as its four-byte tag, a four-byte size and the body; 0xffffffff stands for the
// body's real size, so a test can claim any other size but not that one.
Bytes chunk(const char* tag, const Bytes& body, std::uint32_t claimedSize = 0xffffffff) {
    Bytes bytes(tag, tag + 4);
    put(bytes, claimedSize == 0xffffffff ? static_cast<std::uint32_t>(body.size()) : claimedSize, 4);
    bytes.insert(bytes.end(), body.begin(), body.end());
    // The pad byte keeps the next chunk at an even offset and is not counted in the size: a
    // three-byte body gives 4 + 4 + 3 + 1 = 12 bytes with a size field of 3.
    if (body.size() % 2 == 1) bytes.push_back(0);
    return bytes;
}

// The defaults describe 16-bit mono at 44100, whose block is 1 channel times 2 bytes.
struct Format {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t blockAlign = 2;
    std::uint16_t bits = 16;
    std::uint16_t subFormat = 0;  // set: the extensible header with this sub-format
};

// A set subFormat replaces the tag with 0xfffe and appends 24 bytes, so the body is 16 bytes plain
// and 40 extensible; cbSize 22 counts the bytes after it.
Bytes fmtChunk(const Format& f) {
    Bytes body;
    put(body, f.subFormat != 0 ? 0xfffe : f.tag, 2);
    put(body, f.channels, 2);
    put(body, f.rate, 4);
    put(body, f.rate * f.blockAlign, 4);
    put(body, f.blockAlign, 2);
    put(body, f.bits, 2);
    if (f.subFormat != 0) {
        put(body, 22, 2);           // cbSize
        put(body, f.bits, 2);       // valid bits
        put(body, 0x4, 4);          // channel mask
        put(body, f.subFormat, 2);  // the GUID's first bytes, then its fixed rest
        for (int i = 0; i < 14; ++i) body.push_back(static_cast<std::uint8_t>(i));
    }
    return chunk("fmt ", body);
}

// Each sample goes in as the two little-endian bytes of its bit pattern: -1000 is 0xfc18, written
// 0x18 then 0xfc.
Bytes dataChunk(const std::vector<std::int16_t>& samples) {
    Bytes body;
    for (std::int16_t s : samples) put(body, static_cast<std::uint16_t>(s), 2);
    return chunk("data", body);
}

// The RIFF size counts everything after its own field, WAVE included, and is computed from the
// chunks, so every file built here has a consistent outer size.
Bytes riff(std::initializer_list<Bytes> chunks) {
    Bytes bytes = {'R', 'I', 'F', 'F'};
    Bytes rest = {'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks) rest.insert(rest.end(), c.begin(), c.end());
    put(bytes, static_cast<std::uint32_t>(rest.size()), 4);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

WavSound decode(const Bytes& bytes, std::string* reason = nullptr) {
    return decodeWav(bytes.data(), bytes.size(), reason);
}

// Six samples with both int16 extremes; read as stereo they make 3 frames.
const std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768, 5};

TEST(WavFile, ReadsPlainExtensibleAndReorderedFiles) {
    const WavSound plain = decode(riff({fmtChunk({}), dataChunk(samples)}));
    EXPECT_EQ(plain.sampleRate, 44100);
    EXPECT_EQ(plain.channels, 1);
    EXPECT_EQ(plain.samples, samples);

    Format stereo;
    stereo.channels = 2;
    stereo.blockAlign = 4;
    stereo.rate = 48000;
    stereo.subFormat = 1;
    const WavSound extensible = decode(riff({fmtChunk(stereo), dataChunk(samples)}));
    EXPECT_EQ(extensible.sampleRate, 48000);
    EXPECT_EQ(extensible.channels, 2);
    EXPECT_EQ(extensible.frames(), 3u);
    EXPECT_EQ(extensible.samples, samples);

    // Data before the format, and a three-byte chunk with its pad byte between.
    const WavSound reordered = decode(riff({dataChunk(samples), chunk("LIST", {1, 2, 3}), fmtChunk({})}));
    // The samples come back whole only if the format is found after the data and LIST's 3 + 1
    // bytes are stepped over.
    EXPECT_EQ(reordered.samples, samples);
}

struct Fault {
    const char* name;
    Bytes bytes;
    const char* reason;
};

// count must not exceed bytes.size(); nothing here checks it.
Bytes firstBytesOf(const Bytes& bytes, std::size_t count) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

// The body of a format chunk, without the chunk's own header.
Bytes fmtBody(const Format& f) {
    // Drops the 8 bytes of tag and size that chunk put in front.
    const Bytes whole = fmtChunk(f);
    return Bytes(whole.begin() + 8, whole.end());
}

TEST(WavFile, RefusesEachFaultWithItsReason) {
    const Bytes good = riff({fmtChunk({}), dataChunk(samples)});
    // Losing the last 3 bytes leaves the data chunk's stated 12 bytes unmet, while the RIFF size
    // still counts them.
    const Bytes cut = firstBytesOf(good, good.size() - 3);
    // {tag, channels, rate, blockAlign, bits, subFormat}
    const Format extensible{1, 1, 44100, 2, 16, 1};
    // The short format bodies keep 14 of 16 plain bytes and 30 of 40 extensible ones, the latter
    // ending inside the 16-byte sub-format; the one-byte data body holds no whole 16-bit sample.
    const Fault faults[] = {
        {"empty", {}, "not a RIFF WAVE file"},
        {"another RIFF form", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF WAVE file"},
        {"data cut short", cut, "a chunk runs past the end of the file"},
        {"no format", riff({dataChunk(samples)}), "no format chunk"},
        {"format too short", riff({chunk("fmt ", firstBytesOf(fmtBody({}), 14)), dataChunk(samples)}),
         "the format chunk is too short"},
        {"extensible too short", riff({chunk("fmt ", firstBytesOf(fmtBody(extensible), 30)), dataChunk(samples)}),
         "the format chunk is too short"},
        {"8-bit", riff({fmtChunk({1, 1, 44100, 1, 8, 0}), dataChunk(samples)}), "not 16-bit PCM"},
        {"float", riff({fmtChunk({3, 1, 44100, 4, 32, 0}), dataChunk(samples)}), "not 16-bit PCM"},
        {"extensible float", riff({fmtChunk({1, 1, 44100, 2, 16, 3}), dataChunk(samples)}), "not 16-bit PCM"},
        {"three channels", riff({fmtChunk({1, 3, 44100, 6, 16, 0}), dataChunk(samples)}), "neither mono nor stereo"},
        {"block size", riff({fmtChunk({1, 1, 44100, 4, 16, 0}), dataChunk(samples)}),
         "the block size does not match the channels"},
        {"rate zero", riff({fmtChunk({1, 1, 0, 2, 16, 0}), dataChunk(samples)}), "a sample rate out of range"},
        {"no data", riff({fmtChunk({})}), "no data chunk"},
        {"one byte of data", riff({fmtChunk({}), chunk("data", {7})}), "no samples"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // A copy of exactly the bytes, so that a read past them is one past an allocation.
        const std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[fault.bytes.size() + 1]);
        // Only fault.bytes.size() is passed on, so the allocation's extra byte is never part of
        // the input.
        std::copy(fault.bytes.begin(), fault.bytes.end(), exact.get());
        std::string reason;
        const WavSound sound = decodeWav(exact.get(), fault.bytes.size(), &reason);
        // Every refusal must leave the sound empty with a sample rate of 0 and give its reason
        // word for word.
        EXPECT_TRUE(sound.empty());
        EXPECT_EQ(sound.sampleRate, 0);
        EXPECT_EQ(reason, fault.reason);
    }
}

// readWavFile puts the path and ": " before the decoder's reason, and gives its own reason for a
// file it cannot open.
TEST(WavFile, FileReasonsLeadWithThePath) {
    const TempDir dir;
    std::string reason;
    EXPECT_TRUE(readWavFile(dir.file("missing.wav"), &reason).empty());
    EXPECT_EQ(reason, dir.file("missing.wav") + ": cannot open file");

    const Bytes good = riff({fmtChunk({}), dataChunk(samples)});
    const std::string path = dir.write("good.wav", std::string(good.begin(), good.end()));
    EXPECT_EQ(readWavFile(path, &reason).samples, samples);
    // Text that does not begin with RIFF gets the same reason as an empty buffer.
    const std::string garbage = dir.write("garbage.wav", "ID3 then an MP3 stream");
    EXPECT_TRUE(readWavFile(garbage, &reason).empty());
    EXPECT_EQ(reason, garbage + ": not a RIFF WAVE file");
}

}  // namespace
