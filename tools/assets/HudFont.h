#pragma once
// The HUD's font, baked from DejaVu Sans Bold as the build machine's
// fonts-dejavu-core package installs it: the only assets made from a file
// outside this program. The atlas is white with each glyph's coverage in
// alpha; every glyph keeps a margin of blank texels, which the text
// renderer's outline pass samples. The metrics file's format is in
// hud/FontAtlas.h.

#include <cstdint>
#include <vector>

#include "hud/FontAtlas.h"
#include "tools/assets/Image.h"

namespace assets {

constexpr const char* hudFontPackage = "fonts-dejavu-core";
constexpr const char* hudFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* hudFontLicensePath = "/usr/share/doc/fonts-dejavu-core/copyright";
// Blank texels around each glyph's box: the outline pass grows a quad by one
// pixel and samples one texel beyond that.
constexpr int hudFontGlyphMargin = 2;

struct BakedFont {
    FontAtlas metrics;
    Image atlas;
};

// Bakes codes 32..126 from hudFontPath at a pixel height (ascent to
// descent; the sizes are in hud/TextScale.h). Throws std::runtime_error
// naming the package to install when the font is missing or unreadable.
BakedFont bakeHudFont(int pixelHeight);
// The font's licence: the package's copyright file, byte for byte.
std::vector<std::uint8_t> hudFontLicense();

}  // namespace assets
