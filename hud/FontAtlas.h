#pragma once
// The HUD's bitmap font: where each printable ASCII glyph (codes 32 to 126)
// lies in the atlas picture and how it sits on a line of text. Everything is
// in pixels with y down: atlas positions from the picture's top-left corner,
// glyph offsets from the pen position on the baseline, window positions from
// the window's top-left corner. Plain C++, no GL.
//
// The metrics file (fonts/hud.txt, made by tumbleford-assets), version 1:
// ASCII text, fields separated by spaces, every line ended by '\n':
//
//   tumbleford-font 1 ATLAS_WIDTH ATLAS_HEIGHT PIXEL_HEIGHT ASCENT LINE_HEIGHT
//   CODE X Y WIDTH HEIGHT X_OFFSET Y_OFFSET ADVANCE      (95 lines, codes 32..126 in order)
//
// PIXEL_HEIGHT is the font's ascent-to-descent height; ASCENT runs from the
// top of a line to its baseline; LINE_HEIGHT from one baseline to the next.
// A glyph's box (X, Y, WIDTH, HEIGHT) lies inside the atlas; a glyph with no
// ink (the space) has WIDTH and HEIGHT 0. Integers are decimal, the other
// numbers decimal fractions.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr int firstGlyphCode = 32;
constexpr int lastGlyphCode = 126;
constexpr int glyphCount = lastGlyphCode - firstGlyphCode + 1;

struct Glyph {
    int x, y, width, height;          // box in the atlas
    float xOffset, yOffset, advance;  // offsets from pen position and baseline, y down
};

struct FontAtlas {
    int atlasWidth = 0, atlasHeight = 0;
    float pixelHeight = 0, ascent = 0, lineHeight = 0;
    std::array<Glyph, glyphCount> glyphs{};  // codes 32..126

    // nullptr outside 32..126.
    const Glyph* glyph(char c) const;
};

// Reads the metrics file; on any fault (missing, truncated, a number out of
// range, a glyph outside the atlas) returns nullopt and sets *error (when
// given) to a one-line reason. Files larger than 64 KiB are refused unread.
std::optional<FontAtlas> readFontMetrics(const std::string& path, std::string* error);
// The same for the file's bytes: reads nothing outside text.
std::optional<FontAtlas> parseFontMetrics(std::string_view text, std::string* error);
// The metrics file for a font: parseFontMetrics gives back exactly the font.
std::string formatFontMetrics(const FontAtlas& font);

// One glyph's rectangle. Window pixels (origin top-left, y down), texture
// coordinates in 0..1 as the atlas ends up in GL: s from the left, t from
// the bottom (TgaImage hands GL the bottom row first), so a quad's top edge
// has the larger t: v0 > v1.
struct TextQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

// Quads for text with its top-left corner at (left, top); characters outside
// 32..126 are drawn as '?', byte by byte. Each quad starts on a whole pixel
// (its pen position rounded) and is exactly its glyph's size, so atlas texels
// land on window pixels one to one. Glyphs without ink give no quad.
std::vector<TextQuad> layoutText(const FontAtlas& font, const std::string& text, float left, float top);
// The sum of the characters' advances: where the pen ends, not counting ink
// that reaches past it.
float textWidth(const FontAtlas& font, const std::string& text);
