/*
 * Checks the TGA decoder on byte strings built in memory: `tgaHeader` writes the 18-byte header
 * field by field, `decode` passes the bytes to `decodeTga` and can collect the failure reason, and
 * the tests check pixels against RGBA bytes. Uncompressed and run-length images must decode with
 * rows stored bottom first in the output, whichever row order the file uses. Each malformed or
 * over-large file in the refusal table must give an empty image and a non-empty reason. A path
 * that cannot be read must also give an empty image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/TgaImage.h"

namespace {

// Bytes 0 and 1 stay zero, so the image has no ID field and no colour map, and the pixel data
// starts right after byte 17. Width and height are little-endian: a width of 8193 is written as
// 0x01 then 0x20.
std::string tgaHeader(int imageType, int width, int height, int bitsPerPixel, int descriptor) {
    std::string header(18, '\0');
    header[2] = static_cast<char>(imageType);
    header[12] = static_cast<char>(width & 0xff);
    header[13] = static_cast<char>(width >> 8);
    header[14] = static_cast<char>(height & 0xff);
    header[15] = static_cast<char>(height >> 8);
    header[16] = static_cast<char>(bitsPerPixel);
    header[17] = static_cast<char>(descriptor);
    return header;
}

// `reason` may be left null when a test only looks at the image.
TgaImage decode(const std::string& bytes, std::string* reason = nullptr) {
    return decodeTga(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), reason);
}

// A 1 x 2 true-colour image: one red and one blue pixel (stored as BGR).
// With descriptor bit 5 clear the file stores the bottom row first.
TEST(TgaImage, RowsComeOutBottomRowFirstWhateverTheFileOrder) {
    // TGA stores true-colour pixels as blue, green, red, so pure red is written as 00 00 ff.
    const std::string red = std::string("\x00\x00\xff", 3);
    const std::string blue = std::string("\xff\x00\x00", 3);
    // Descriptor 0x00 means the bottom row comes first, so red is the bottom row here. In
    // `topFirst`, 0x20 sets bit 5 and blue is written first as the top row, so both files describe
    // the same picture.
    const TgaImage bottomFirst = decode(tgaHeader(2, 1, 2, 24, 0x00) + red + blue);
    const TgaImage topFirst = decode(tgaHeader(2, 1, 2, 24, 0x20) + blue + red);
    for (const TgaImage* image : {&bottomFirst, &topFirst}) {
        ASSERT_EQ(image->width, 1);
        ASSERT_EQ(image->height, 2);
        // Expected bytes: the bottom row is red with alpha 255 (255,0,0,255), then the top row is
        // blue (0,0,255,255).
        const std::vector<std::uint8_t> expected = {255, 0, 0, 255, 0, 0, 255, 255};
        EXPECT_EQ(image->rgba, expected);
    }
}

TEST(TgaImage, RunLengthImagesDecode) {
    // One run packet of four grey pixels.
    const TgaImage image = decode(tgaHeader(11, 2, 2, 8, 0) + std::string("\x83\x40", 2));
    // 4 pixels times 4 RGBA bytes gives 16.
    ASSERT_EQ(image.rgba.size(), 16u);
    // The grey value fills the colour channel and alpha comes out opaque.
    EXPECT_EQ(image.rgba[0], 0x40);
    EXPECT_EQ(image.rgba[3], 255);
}

TEST(TgaImage, RefusesFilesThatPromiseMoreThanTheyHold) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // 'pixels cut short' needs 4*4*3 = 48 bytes but has 20. In 'just above the size cap' all
    // 8193*3 pixel bytes are present, so only the width can be the reason for refusal. 0x85 opens
    // a run of six pixels that covers only 6 of 16. 0x01 opens a raw packet of two pixels that
    // needs 6 bytes but gets 3.
    const Case cases[] = {
        {"empty", ""},
        {"header cut short", tgaHeader(2, 1, 1, 24, 0).substr(0, 10)},
        {"pixels cut short", tgaHeader(2, 4, 4, 24, 0) + std::string(20, '\x7f')},
        {"huge claim in a bare header", tgaHeader(2, 16384, 16384, 32, 0)},
        {"just above the size cap", tgaHeader(2, 8193, 1, 24, 0) + std::string(8193 * 3, '\0')},
        {"zero width", tgaHeader(2, 0, 4, 24, 0)},
        {"run-length data cut short", tgaHeader(10, 4, 4, 24, 0) + std::string("\x85\x01\x02\x03", 4)},
        {"raw packet cut short", tgaHeader(10, 2, 1, 24, 0) + std::string("\x01\x01\x02\x03", 4)},
        {"unknown image type", tgaHeader(7, 1, 1, 24, 0) + std::string(3, '\0')},
        {"odd pixel size", tgaHeader(2, 1, 1, 12, 0) + std::string(3, '\0')},
        {"not a TGA", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, 'x')},
    };
    for (const Case& c : cases) {
        std::string reason;
        const TgaImage image = decode(c.bytes, &reason);
        // Both checks are needed: an empty image alone would not show that the decoder explained
        // why it refused.
        EXPECT_TRUE(image.empty()) << c.name;
        EXPECT_FALSE(reason.empty()) << c.name;
    }
}

TEST(TgaImage, MissingFileIsAnEmptyImage) {
    EXPECT_TRUE(readTgaFile("/nonexistent/texture.tga").empty());
}

}  // namespace
