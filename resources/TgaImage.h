#pragma once
// A TGA file decoded to 8-bit RGBA rows, bottom row first: the lower-left
// origin OpenGL expects, whichever corner the file stores first. One- and
// two-channel files come out as luminance (grey in red, green and blue).

#include <cstddef>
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
// Far above any texture drawn here (the sky's, the largest, is 1.5 MB):
// a file is read whole before its header is checked.
constexpr std::size_t maxTgaFileBytes = 64u << 20;

// Decodes a TGA held in memory. Returns an empty image, and says why in
// *reason when given, for anything that is not a complete, sane TGA: the
// header is checked against the bytes present before a pixel is decoded.
TgaImage decodeTga(const std::uint8_t* bytes, std::size_t size, std::string* reason = nullptr);

// Reads and decodes a TGA file (at most maxTgaFileBytes, a regular file);
// an empty image when it cannot.
TgaImage readTgaFile(const std::string& path, std::string* reason = nullptr);
