#pragma once
// Uncompressed true-colour TGA files, 24 bits per pixel or 32 with an alpha
// channel, written by stb_image_write.

#include <cstdint>
#include <vector>

#include "tools/assets/Image.h"

namespace assets {

enum class TgaChannels { rgb, rgba };

std::vector<std::uint8_t> encodeTga(const Image& image, TgaChannels channels);

}  // namespace assets
