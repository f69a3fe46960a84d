#pragma once
// A TGA file decoded to 8-bit RGBA rows, bottom row first: the lower-left
// origin OpenGL expects, whichever corner the file stores first. One- and
// two-channel files come out as luminance (grey in red, green and blue).

#include <cstdint>
#include <string>
#include <vector>

struct TgaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    bool empty() const { return rgba.empty(); }
    // Any texel with alpha below 255.
    bool hasSeeThroughTexels() const;
};

// Files larger than this on either side are refused before decoding.
constexpr int maxTgaSide = 8192;

// Decodes a TGA held in memory. Returns an empty image, and says why in
// *reason when given, for anything that is not a complete, sane TGA: the
// header is checked against the bytes present before a pixel is decoded.
TgaImage decodeTga(const std::uint8_t* bytes, std::size_t size, std::string* reason = nullptr);

// Reads and decodes a TGA file; an empty image when it cannot.
TgaImage readTgaFile(const std::string& path, std::string* reason = nullptr);
