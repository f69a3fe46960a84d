#include "tools/assets/TgaWriter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace assets {
namespace {

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

void appendBytes(void* context, void* data, int size) {
    auto& file = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    file.insert(file.end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> encodeTga(const Image& image, TgaChannels channels, TgaPacking packing) {
    const int components = channels == TgaChannels::rgba ? 4 : 3;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(image.pixels.size() * static_cast<std::size_t>(components));
    for (const Color& pixel : image.pixels) {
        for (int c = 0; c < components; ++c) pixels.push_back(toByte(pixel[c]));
    }
    // Run-length packets would save little on noisy textures; plain rows keep
    // the files as the game has always been given them. stb writes the rows
    // bottom row first, with the header saying so.
    stbi_write_tga_with_rle = packing == TgaPacking::runLength ? 1 : 0;
    std::vector<std::uint8_t> bytes;
    if (stbi_write_tga_to_func(appendBytes, &bytes, image.width, image.height, components, pixels.data()) == 0) {
        throw std::runtime_error("stb_image_write refused a " + std::to_string(image.width) + " x " +
                                 std::to_string(image.height) + " image");
    }
    return bytes;
}

}  // namespace assets
