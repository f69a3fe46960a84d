/*
 * Decodes TGA bytes into RGBA rows ordered bottom row first, as OpenGL takes them, with stb_image
 * built here for TGA alone and for memory input. decodeTga first checks the header against the
 * file itself: the image type, the sides, the pixel size, and that the pixel data covers every
 * pixel. Only then does it hand the bytes to stb_image and flip the rows. readTgaFile reads a file
 * within maxTgaFileBytes and passes the bytes on. Each refusal writes a short reason when the
 * reason pointer is not null.
 */
#include "resources/TgaImage.h"

#include <cstring>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_FAILURE_STRINGS
#include <stb_image.h>

#include "resources/WholeFile.h"

namespace {

constexpr std::size_t headerSize = 18;

enum TgaImageType : std::uint8_t {
    ColorMapped = 1,
    TrueColor = 2,
    Greyscale = 3,
    RunLengthColorMapped = 9,
    RunLengthTrueColor = 10,
    RunLengthGreyscale = 11,
};

// Little-endian 16 bits, so the result lies in 0..65535 and is never negative.
int readUint16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}

// Returns false so a check can refuse and return in one statement. The reason is optional.
bool refuse(std::string* reason, const char* why) {
    if (reason != nullptr) *reason = why;
    return false;
}

// Run-length data may be cut short anywhere; walk its packets to make sure
// the file holds every pixel the header promises.
bool runLengthDataComplete(const std::uint8_t* data, std::size_t size, std::size_t pixelCount,
                           std::size_t bytesPerPixel) {
    std::size_t position = 0;
    std::size_t pixels = 0;
    while (pixels < pixelCount) {
        if (position >= size) return false;
        const std::uint8_t packet = data[position++];
        // The low seven bits hold the count less one, giving 1..128 pixels. A packet 0x83 is a run
        // of 4 pixels with one pixel's bytes, and 0x03 is 4 raw pixels with four pixels' bytes.
        const std::size_t count = (packet & 0x7f) + 1u;
        const std::size_t payload = (packet & 0x80) ? bytesPerPixel : count * bytesPerPixel;
        // Comparing against size - position cannot overflow, since the check above keeps position
        // below size.
        if (size - position < payload) return false;
        position += payload;
        // A last packet may run past pixelCount. That is accepted, as the data then covers every
        // pixel.
        pixels += count;
    }
    return true;
}

bool headerFitsFile(const std::uint8_t* bytes, std::size_t size, std::string* reason) {
    if (size < headerSize) return refuse(reason, "shorter than a TGA header");
    const std::size_t idLength = bytes[0];
    const int colorMapType = bytes[1];
    const int imageType = bytes[2];
    const std::size_t colorMapLength = readUint16(bytes + 5);
    const int colorMapEntryBits = bytes[7];
    const int width = readUint16(bytes + 12);
    const int height = readUint16(bytes + 14);
    const int bitsPerPixel = bytes[16];

    const bool colorMapped = imageType == ColorMapped || imageType == RunLengthColorMapped;
    // Type values of 9 or more count as run-length, but only 9, 10 and 11 get past the type check
    // below.
    const bool runLength = imageType >= RunLengthColorMapped;
    if (!colorMapped && imageType != TrueColor && imageType != Greyscale && imageType != RunLengthTrueColor &&
        imageType != RunLengthGreyscale) {
        return refuse(reason, "unsupported TGA image type");
    }
    // The sides cannot be negative, so this refuses only a zero width or height.
    if (width <= 0 || height <= 0) return refuse(reason, "image without pixels");
    if (width > maxTgaSide || height > maxTgaSide) return refuse(reason, "image larger than 8192 a side");
    if (bitsPerPixel != 8 && bitsPerPixel != 15 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) {
        return refuse(reason, "unsupported pixel size");
    }

    std::size_t colorMapBytes = 0;
    // A colour map is counted only when the map type says one is present, with entries rounded up
    // to whole bytes: 256 entries of 24 bits take 768 bytes, and 15-bit entries take 2 bytes each.
    if (colorMapType == 1) colorMapBytes = colorMapLength * ((colorMapEntryBits + 7) / 8);
    const std::size_t dataStart = headerSize + idLength + colorMapBytes;
    if (dataStart > size) return refuse(reason, "file ends inside its header fields");

    const std::size_t bytesPerPixel = (bitsPerPixel + 7) / 8;
    // Multiplied in size_t, so large sides cannot overflow an int.
    const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t dataSize = size - dataStart;
    if (runLength) {
        if (!runLengthDataComplete(bytes + dataStart, dataSize, pixelCount, bytesPerPixel)) {
            return refuse(reason, "run-length pixel data cut short");
        }
    } else if (dataSize / bytesPerPixel < pixelCount) {
        return refuse(reason, "pixel data cut short");
    }
    return true;
}

}  // namespace

TgaImage decodeTga(const std::uint8_t* bytes, std::size_t size, std::string* reason) {
    TgaImage image;
    if (bytes == nullptr || !headerFitsFile(bytes, size, reason)) return image;
    // stb_image takes the length as an int.
    if (size > static_cast<std::size_t>(INT32_MAX)) {
        refuse(reason, "file too large");
        return image;
    }

    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 4 channels makes stb_image convert greyscale, mapped and RGB pixels to RGBA.
    // channels receives the file's own count and is not used.
    constexpr int rgbaChannels = 4;
    // The pixels are freed with stbi_image_free on every return below.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, rgbaChannels),
        stbi_image_free);
    if (!pixels) {
        refuse(reason, "not a readable TGA image");
        return image;
    }

    // stb_image hands rows back top row first; OpenGL wants the bottom row first.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * rgbaChannels;
    image.width = width;
    image.height = height;
    image.rgba.resize(rowBytes * height);
    // Row r of stb_image's output lands at height - 1 - r: with height 3, the top row 0 goes to
    // slot 2.
    for (int row = 0; row < height; ++row) {
        std::memcpy(image.rgba.data() + rowBytes * (height - 1 - row), pixels.get() + rowBytes * row, rowBytes);
    }
    return image;
}

// Checks the alpha byte of each RGBA texel. An empty image has none, so the answer is false.
bool TgaImage::hasSeeThroughTexels() const {
    constexpr std::size_t alphaOffset = 3;
    constexpr std::uint8_t opaque = 255;
    for (std::size_t at = alphaOffset; at < rgba.size(); at += 4) {
        if (rgba[at] != opaque) return true;
    }
    return false;
}

TgaImage readTgaFile(const std::string& path, std::string* reason) {
    const WholeFile file = readWholeFile(path, maxTgaFileBytes);
    switch (file.outcome) {
        case WholeFile::Outcome::Missing:
            refuse(reason, "cannot open file");
            return {};
        case WholeFile::Outcome::Unreadable:
        case WholeFile::Outcome::Refused:
            refuse(reason, file.reason.c_str());
            return {};
        case WholeFile::Outcome::Read:
            break;
    }
    // The bytes are checked and decoded as any others would be, and reason is passed through for a
    // refusal.
    return decodeTga(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size(), reason);
}
