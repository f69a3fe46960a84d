// The display font's metrics file as the game reads it. A file taken must
// place every glyph inside its atlas, so that no quad reads outside it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "hud/FontAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<FontAtlas> font = parseFontMetrics(text, &error);
    if (!font) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    std::string every;
    for (int code = 0; code < 256; ++code) every.push_back(static_cast<char>(code));
    for (const TextQuad& quad : layoutText(*font, every, 0.0f, 0.0f)) {
        const bool insideS = std::min(quad.u0, quad.u1) >= 0.0f && std::max(quad.u0, quad.u1) <= 1.0f;
        const bool insideT = std::min(quad.v0, quad.v1) >= 0.0f && std::max(quad.v0, quad.v1) <= 1.0f;
        if (!insideS || !insideT) __builtin_trap();
    }
    return 0;
}
