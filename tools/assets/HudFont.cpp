/*
 * Bakes the HUD font at one pixel height. It reads the font file and renders each code from
 * firstGlyphCode to lastGlyphCode into its own coverage bitmap. It then packs those bitmaps into
 * rows of an atlas whose width follows the height, and copies the coverage into the alpha of a
 * white image with the glyph metrics beside it. renderGlyph fills every Glyph field but the atlas
 * position, which placeInRows adds later, so placing must run after all rendering and before the
 * copy. The licence is read through the same reader and fails with the same errors.
 */
#include "tools/assets/HudFont.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "resources/WholeFile.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace assets {
namespace {

// Wide enough for a few rows of glyphs: 256 texels for every 22 pixels of
// height, so larger sizes grow both ways rather than into a tall strip. The
// height follows.
int atlasWidthFor(int pixelHeight) {
    constexpr int texelsPerStep = 256;
    constexpr int heightPerStep = 22;
    // Rounds up to whole steps: a height of 22 gives 256 texels, while 23 and 44 both give 512.
    return texelsPerStep * ((pixelHeight + heightPerStep - 1) / heightPerStep);
}

std::vector<std::uint8_t> readPackageFile(const char* path) {
    // A font file of Debian's is a few hundred KB.
    constexpr std::size_t maxFontFileBytes = 64u << 20;
    // The 64 MiB cap is passed to readWholeFile along with the path.
    const WholeFile file = readWholeFile(path, maxFontFileBytes);
    // Any outcome other than Read, or a file of no bytes, throws an error that names the package
    // to install.
    if (file.outcome != WholeFile::Outcome::Read || file.bytes.empty()) {
        throw std::runtime_error(std::string("cannot read ") + path + "; install the Debian package " + hudFontPackage);
    }
    return std::vector<std::uint8_t>(file.bytes.begin(), file.bytes.end());
}

// A glyph's coverage, row by row from the top, and where it goes.
struct GlyphBitmap {
    std::vector<unsigned char> coverage;
    Glyph glyph{};
};

GlyphBitmap renderGlyph(const stbtt_fontinfo& font, int code, float scale) {
    // Glyph index 0 is the font's missing-glyph placeholder, so a code without a glyph of its own
    // throws rather than baking that placeholder.
    if (stbtt_FindGlyphIndex(&font, code) == 0) {
        throw std::runtime_error(std::string(hudFontPath) + " has no glyph for code " + std::to_string(code));
    }
    int advance = 0;
    int leftSideBearing = 0;
    // advance comes in font units and is scaled to pixels below.
    stbtt_GetCodepointHMetrics(&font, code, &advance, &leftSideBearing);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    // The box is in pixels at this scale, relative to the pen on the baseline with y growing down,
    // so y0 is negative for ink above the baseline.
    stbtt_GetCodepointBitmapBox(&font, code, scale, scale, &x0, &y0, &x1, &y1);

    GlyphBitmap bitmap;
    bitmap.glyph.width = x1 - x0;
    bitmap.glyph.height = y1 - y0;
    bitmap.glyph.xOffset = static_cast<float>(x0);
    bitmap.glyph.yOffset = static_cast<float>(y0);
    bitmap.glyph.advance = static_cast<float>(advance) * scale;
    // One byte per texel, with the glyph width as the row stride; a glyph whose box is empty gets
    // an empty buffer and keeps only its advance.
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.glyph.width) * bitmap.glyph.height);
    if (!bitmap.coverage.empty()) {
        stbtt_MakeCodepointBitmap(&font, bitmap.coverage.data(), bitmap.glyph.width, bitmap.glyph.height,
                                  bitmap.glyph.width, scale, scale, code);
    }
    return bitmap;
}

// Rows of glyphs in code order, left to right; a glyph without ink takes no room.
int placeInRows(std::vector<GlyphBitmap>& bitmaps, int atlasWidth) {
    int cellX = 0;
    int rowY = 0;
    int rowHeight = 0;
    for (GlyphBitmap& bitmap : bitmaps) {
        Glyph& glyph = bitmap.glyph;
        // Inkless glyphs keep x and y at their zero defaults.
        if (bitmap.coverage.empty()) continue;
        // Each cell is the glyph plus a margin on both sides: a 10-texel glyph with the margin of
        // 2 takes 14 texels.
        const int cellWidth = glyph.width + 2 * hudFontGlyphMargin;
        // A cell that would overrun the row starts a new row, placed below the tallest cell of the
        // row just closed.
        if (cellX + cellWidth > atlasWidth) {
            cellX = 0;
            rowY += rowHeight;
            rowHeight = 0;
        }
        glyph.x = cellX + hudFontGlyphMargin;
        glyph.y = rowY + hudFontGlyphMargin;
        cellX += cellWidth;
        rowHeight = std::max(rowHeight, glyph.height + 2 * hudFontGlyphMargin);
    }
    // Total height of the rows used: the last row's top plus its tallest cell, or 0 when no glyph
    // has ink.
    return rowY + rowHeight;
}

}  // namespace

BakedFont bakeHudFont(int pixelHeight) {
    const std::vector<std::uint8_t> ttf = readPackageFile(hudFontPath);
    stbtt_fontinfo font;
    if (stbtt_InitFont(&font, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)) == 0) {
        throw std::runtime_error(std::string(hudFontPath) + " is not a TrueType font; reinstall the Debian package " +
                                 hudFontPackage);
    }
    // Scale from font units to pixels, chosen so that ascent minus descent spans pixelHeight.
    const float scale = stbtt_ScaleForPixelHeight(&font, static_cast<float>(pixelHeight));
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);

    std::vector<GlyphBitmap> bitmaps;
    for (int code = firstGlyphCode; code <= lastGlyphCode; ++code) bitmaps.push_back(renderGlyph(font, code, scale));
    const int atlasWidth = atlasWidthFor(pixelHeight);
    const int usedHeight = placeInRows(bitmaps, atlasWidth);

    BakedFont baked;
    FontAtlas& metrics = baked.metrics;
    metrics.atlasWidth = atlasWidth;
    // OpenGL 3 takes any size; a power of two would double this one.
    metrics.atlasHeight = usedHeight;
    metrics.pixelHeight = static_cast<float>(pixelHeight);
    metrics.ascent = static_cast<float>(ascent) * scale;
    // descent is negative in the font's units, so ascent - descent is the full extent, and lineGap
    // adds the font's space between lines.
    metrics.lineHeight = static_cast<float>(ascent - descent + lineGap) * scale;

    Image& atlas = baked.atlas;
    atlas.width = metrics.atlasWidth;
    atlas.height = metrics.atlasHeight;
    // Every texel starts white and transparent, so margins and unused space stay blank.
    atlas.pixels.assign(static_cast<std::size_t>(atlas.width) * atlas.height, Color(1.0f, 1.0f, 1.0f, 0.0f));
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        const GlyphBitmap& bitmap = bitmaps[i];
        const Glyph& glyph = bitmap.glyph;
        // Entries follow code order: entry i holds code firstGlyphCode + i.
        metrics.glyphs[i] = glyph;
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                const unsigned char coverage = bitmap.coverage[static_cast<std::size_t>(y) * glyph.width + x];
                // Only alpha changes: coverage 255 becomes 1, and 128 becomes about 0.5.
                atlas.at(glyph.x + x, glyph.y + y).a = coverage / 255.0f;
            }
        }
    }
    return baked;
}

std::vector<std::uint8_t> hudFontLicense() {
    return readPackageFile(hudFontLicensePath);
}

}  // namespace assets
