// TGA bytes through the game's decoder: the header check, then stb_image,
// then the flip to bottom row first. An image that comes back must hold
// exactly the pixels its size says.

#include <cstddef>
#include <cstdint>

#include "resources/TgaImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TgaImage image = decodeTga(data, size);
    if (image.empty()) return 0;
    if (image.width <= 0 || image.height <= 0 || image.width > maxTgaSide || image.height > maxTgaSide) {
        __builtin_trap();
    }
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) __builtin_trap();
    return 0;
}
