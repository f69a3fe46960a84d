#include "tools/assets/TgaWriter.h"

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

constexpr std::uint8_t trueColorImageType = 2;
constexpr std::uint8_t topRowFirst = 0x20;

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

void putUint16(std::vector<std::uint8_t>& bytes, int value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

}  // namespace

std::vector<std::uint8_t> encodeTga(const Image& image, TgaChannels channels) {
    const bool alpha = channels == TgaChannels::rgba;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(18 + image.pixels.size() * (alpha ? 4 : 3));
    bytes.push_back(0);  // no image id
    bytes.push_back(0);  // no colour map
    bytes.push_back(trueColorImageType);
    bytes.insert(bytes.end(), 5, 0);  // colour map fields, unused
    putUint16(bytes, 0);              // x origin
    putUint16(bytes, 0);              // y origin
    putUint16(bytes, image.width);
    putUint16(bytes, image.height);
    bytes.push_back(alpha ? 32 : 24);
    bytes.push_back(static_cast<std::uint8_t>(topRowFirst | (alpha ? 8 : 0)));  // low bits: alpha bits per pixel

    for (const Color& pixel : image.pixels) {
        bytes.push_back(toByte(pixel.b));
        bytes.push_back(toByte(pixel.g));
        bytes.push_back(toByte(pixel.r));
        if (alpha) bytes.push_back(toByte(pixel.a));
    }
    return bytes;
}

}  // namespace assets
