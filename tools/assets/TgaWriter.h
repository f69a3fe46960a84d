#pragma once
// True-colour TGA files, 24 bits per pixel or 32 with an alpha channel,
// written by stb_image_write: plain rows, or run-length packets.

#include <cstdint>
#include <vector>

#include "tools/assets/Image.h"

namespace assets {

enum class TgaChannels { rgb, rgba };
enum class TgaPacking { plain, runLength };

std::vector<std::uint8_t> encodeTga(const Image& image, TgaChannels channels, TgaPacking packing = TgaPacking::plain);

}  // namespace assets
