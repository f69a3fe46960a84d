// The HUD font's metrics file and text layout: the reader refuses every
// damaged file with a one-line reason and reads nothing outside its bytes,
// the generated file reads back as it was written, and layout places glyphs
// by their advances with texture coordinates that show them upright in GL.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "hud/FontAtlas.h"
#include "resources/TgaImage.h"
#include "tests/support/TempDir.h"

namespace {

// A made-up font whose numbers are easy to follow: 16 glyphs to an atlas
// row of 8-texel cells, advances that differ from glyph to glyph.
FontAtlas smallFont() {
    FontAtlas font;
    font.atlasWidth = 128;
    font.atlasHeight = 64;
    font.pixelHeight = 10.0f;
    font.ascent = 8.5f;
    font.lineHeight = 12.0f;
    for (int i = 0; i < glyphCount; ++i) {
        const bool space = i + firstGlyphCode == ' ';
        const int size = space ? 0 : 1;
        font.glyphs[i] = {(i % 16) * 8, (i / 16) * 8, 6 * size, 7 * size, 1.0f, -7.0f, 7.0f + (i % 3) * 0.25f};
    }
    return font;
}

const std::string smallFontText = formatFontMetrics(smallFont());

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::vector<std::string> firstLines(std::size_t count) {
    std::vector<std::string> lines = linesOf(smallFontText);
    lines.resize(count);
    return lines;
}

// The small font's file with one line replaced; line 1 is the header,
// line 2 + i the glyph of code 32 + i.
std::string withLine(int lineNumber, const std::string& replacement) {
    std::vector<std::string> lines = linesOf(smallFontText);
    lines[lineNumber - 1] = replacement;
    return joined(lines);
}

// Damage to the whole file.
struct CorruptFile {
    const char* name;
    std::function<std::string()> text;
    const char* reason;  // part of the reason given
};

const CorruptFile corruptFiles[] = {
    {"empty", [] { return std::string(); }, "empty file"},
    {"last line end missing", [] { return smallFontText.substr(0, smallFontText.size() - 1); }, "cut short"},
    {"glyph lines missing", [] { return joined(firstLines(41)); }, "cut short: 40 of 95 glyph lines"},
    {"header only", [] { return joined(firstLines(1)); }, "cut short: 0 of 95"},
    {"line after the last glyph", [] { return smallFontText + "127 0 0 1 1 0 0 1\n"; },
     "line 97: more lines after the last glyph"},
};

// One line of the small font's file replaced: line 1 is the header, line
// 2 + i the glyph of code 32 + i (line 35: 'A', at 8, 16 in the atlas).
struct CorruptLine {
    int line;
    const char* replacement;
    const char* reason;  // part of the reason given
};

const CorruptLine corruptLines[] = {
    {1, "P3 128 64 255", "line 1: not a tumbleford-font file"},
    {1, "tumbleford-font 2 128 64 10 8.5 12", "version 2 is outside 1..1"},
    {1, "tumbleford-font 1 128 64 10 8.5", "header has 6 fields, expected 7"},
    {1, "tumbleford-font 1 0 64 10 8.5 12", "atlas width 0 is outside 1..8192"},
    {1, "tumbleford-font 1 128 9000 10 8.5 12", "atlas height 9000 is outside"},
    {1, "tumbleford-font 1 128x 64 10 8.5 12", "atlas width \"128x\" is not a whole number"},
    {1, "tumbleford-font 1 99999999999 64 10 8.5 12", "not a whole number in range"},
    {1, "tumbleford-font 1 128 64 nan 8.5 12", "pixel height \"nan\" is not a finite number"},
    {1, "tumbleford-font 1 128 64 -10 8.5 12", "pixel height -10 is outside"},
    {1, "tumbleford-font 1 128 64 10 8.5 1e30", "line height 1e30 is outside"},
    {1, "tumbleford-font 1 128 64 10 13 12", "ascent 13 is outside 0..12"},
    // A carriage return that ends no line is part of its field.
    {2, "32 0 0 0 0 1 -7\r 7", "line 2: y offset \"-7\r\" is not a finite number"},
    {35, "66 8 16 6 7 1 -7 7.25", "line 35: glyph code \"66\" where 65 belongs"},
    {35, "65 8 16 6 7 1 -7", "line 35: glyph line has 7 fields, expected 8"},
    {35, "65 124 16 6 7 1 -7 7.25", "line 35: glyph 65 lies outside the 128x64 atlas"},
    {35, "65 8 60 6 7 1 -7 7.25", "line 35: glyph 65 lies outside the 128x64 atlas"},
    {35, "65 8 -1 6 7 1 -7 7.25", "y -1 is outside 0..64"},
    {35, "65 8 16 -6 7 1 -7 7.25", "width -6 is outside"},
    {35, "65 8 16 6 7 1 -700 7.25", "y offset -700 is outside -40..40"},
    {35, "65 8 16 6 7 1 -7 inf", "advance \"inf\" is not a finite number"},
    {35, "65 8 16 6 7 1 -7 -3", "advance -3 is outside"},
};

// Refused, with a reason of one line that says what the case expects.
void expectRefused(const std::string& text, const char* reason) {
    std::string error;
    EXPECT_FALSE(parseFontMetrics(text, &error).has_value());
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_FALSE(parseFontMetrics(text, nullptr).has_value()) << "no reason asked for";
}

TEST(FontMetricsReader, ReadsBackWhatTheWriterWrites) {
    std::string error;
    const std::optional<FontAtlas> font = parseFontMetrics(smallFontText, &error);
    ASSERT_TRUE(font.has_value()) << error;
    EXPECT_EQ(formatFontMetrics(*font), smallFontText);
    const FontAtlas expected = smallFont();
    EXPECT_EQ(font->atlasWidth, expected.atlasWidth);
    EXPECT_EQ(font->atlasHeight, expected.atlasHeight);
    EXPECT_EQ(font->ascent, expected.ascent);
    EXPECT_EQ(font->lineHeight, expected.lineHeight);
    for (int i = 0; i < glyphCount; ++i) {
        SCOPED_TRACE(i + firstGlyphCode);
        const Glyph& a = font->glyphs[i];
        const Glyph& b = expected.glyphs[i];
        EXPECT_EQ(std::vector<int>({a.x, a.y, a.width, a.height}), std::vector<int>({b.x, b.y, b.width, b.height}));
        EXPECT_EQ(std::vector<float>({a.xOffset, a.yOffset, a.advance}),
                  std::vector<float>({b.xOffset, b.yOffset, b.advance}));
    }
}

TEST(FontMetricsReader, RefusesEachCorruptFileWithAOneLineReason) {
    for (const CorruptFile& corrupt : corruptFiles) {
        SCOPED_TRACE(corrupt.name);
        expectRefused(corrupt.text(), corrupt.reason);
    }
    for (const CorruptLine& corrupt : corruptLines) {
        SCOPED_TRACE(testing::Message() << "line " << corrupt.line << ": " << corrupt.replacement);
        expectRefused(withLine(corrupt.line, corrupt.replacement), corrupt.reason);
    }
}

// Each prefix in a buffer of its own size: a read past its end is one the
// sanitizer run reports.
TEST(FontMetricsReader, RefusesTheFileCutAtEveryByteReadingOnlyWhatIsThere) {
    for (std::size_t size = 0; size < smallFontText.size(); ++size) {
        const std::vector<char> prefix(smallFontText.begin(), smallFontText.begin() + size);
        std::string error;
        EXPECT_FALSE(parseFontMetrics(std::string_view(prefix.data(), prefix.size()), &error).has_value())
            << "cut after " << size << " bytes";
        EXPECT_FALSE(error.empty());
    }
}

TEST(FontMetricsReader, ReadsCarriageReturnLineEndsAsTheSameFile) {
    std::string crlf;
    for (const std::string& line : linesOf(smallFontText)) crlf += line + "\r\n";
    std::string error;
    const std::optional<FontAtlas> font = parseFontMetrics(crlf, &error);
    ASSERT_TRUE(font.has_value()) << error;
    EXPECT_EQ(formatFontMetrics(*font), smallFontText);
}

TEST(FontMetricsReader, FileFaultsAreReasonsToo) {
    const TempDir files;
    std::string error;
    EXPECT_FALSE(readFontMetrics(files.file("absent.txt"), &error).has_value());
    EXPECT_EQ(error, "cannot open file");

    // Valid lines, but far more of them than a metrics file holds.
    std::string huge = smallFontText;
    while (huge.size() <= 64 * 1024) huge += huge;
    EXPECT_FALSE(readFontMetrics(files.write("huge.txt", huge), &error).has_value());
    EXPECT_EQ(error, "larger than 64 KiB");

    const std::optional<FontAtlas> font = readFontMetrics(files.write("good.txt", smallFontText), &error);
    ASSERT_TRUE(font.has_value()) << error;
    EXPECT_EQ(formatFontMetrics(*font), smallFontText);
}

// The files tumbleford-assets wrote into the build's data folder.
class GeneratedFont : public testing::Test {
protected:
    void SetUp() override {
        metricsPath = std::string(TUMBLEFORD_DATA_DIR) + "/fonts/hud.txt";
        if (!std::ifstream(metricsPath)) GTEST_SKIP() << metricsPath << " is not generated";
        std::string error;
        std::optional<FontAtlas> read = readFontMetrics(metricsPath, &error);
        ASSERT_TRUE(read.has_value()) << error;
        font = *read;
        atlas = readTgaFile(std::string(TUMBLEFORD_DATA_DIR) + "/fonts/hud.tga", &error);
        ASSERT_FALSE(atlas.empty()) << error;
    }

    // The atlas's alpha where GL samples texture coordinate (s, t): the
    // texture holds TgaImage's rows, bottom row first.
    int coverageAt(float s, float t) const {
        const int column = static_cast<int>(std::floor(s * atlas.width));
        const int row = static_cast<int>(std::floor(t * atlas.height));
        return atlas.rgba[(static_cast<std::size_t>(row) * atlas.width + column) * 4 + 3];
    }

    // Ink along one row of window pixels of a quad, sampled at pixel centres
    // the way GL interpolates texture coordinates across it.
    int inkInRow(const TextQuad& quad, int row) const {
        int ink = 0;
        const float y = quad.y0 + row + 0.5f;
        const float t = quad.v0 + (quad.v1 - quad.v0) * (y - quad.y0) / (quad.y1 - quad.y0);
        for (float x = quad.x0 + 0.5f; x < quad.x1; x += 1.0f) {
            ink += coverageAt(quad.u0 + (quad.u1 - quad.u0) * (x - quad.x0) / (quad.x1 - quad.x0), t);
        }
        return ink;
    }

    std::string metricsPath;
    FontAtlas font;
    TgaImage atlas;
};

TEST_F(GeneratedFont, ReadsBackToTheSameBytesAndMatchesItsAtlas) {
    EXPECT_EQ(formatFontMetrics(font), readFileBytes(metricsPath));
    EXPECT_EQ(atlas.width, font.atlasWidth);
    EXPECT_EQ(atlas.height, font.atlasHeight);
    EXPECT_GE(font.pixelHeight, 18.0f) << "legible over a 1024 x 768 window";
    EXPECT_GE(font.lineHeight, font.pixelHeight);
    EXPECT_GT(font.ascent, font.pixelHeight / 2);
}

TEST_F(GeneratedFont, EveryCharacterShowsUprightInsideTheAtlas) {
    std::string printable;
    for (int code = firstGlyphCode; code <= lastGlyphCode; ++code) printable += static_cast<char>(code);
    const std::vector<TextQuad> quads = layoutText(font, printable, 0.0f, 0.0f);
    EXPECT_EQ(quads.size(), printable.size() - 1) << "all but the space have ink";
    for (const TextQuad& quad : quads) {
        EXPECT_LE(0.0f, quad.u0);
        EXPECT_LT(quad.u0, quad.u1);
        EXPECT_LE(quad.u1, 1.0f);
        EXPECT_LE(0.0f, quad.v1);
        EXPECT_LT(quad.v1, quad.v0) << "the quad's top edge samples the glyph's top row";
        EXPECT_LE(quad.v0, 1.0f);
    }

    // Upright: the bar of a T at the top of its quad, a full stop and an
    // underscore at the bottom.
    for (const char* text : {"T", "_", "."}) {
        SCOPED_TRACE(text);
        const std::vector<TextQuad> one = layoutText(font, text, 0.0f, 0.0f);
        ASSERT_EQ(one.size(), 1u);
        const int rows = static_cast<int>(one[0].y1 - one[0].y0);
        const int top = inkInRow(one[0], 0);
        const int bottom = inkInRow(one[0], rows - 1);
        if (text[0] == 'T') {
            EXPECT_GT(top, 2 * bottom);
        } else {
            EXPECT_GT(bottom, 0);
            EXPECT_GE(bottom, top);
        }
    }
}

TEST(TextLayout, PlacesGlyphsByTheirAdvancesOnWholePixels) {
    const FontAtlas font = smallFont();
    const std::string text = "Ab c!";
    const float left = 100.25f;
    const float top = 40.0f;
    const std::vector<TextQuad> quads = layoutText(font, text, left, top);
    ASSERT_EQ(quads.size(), 4u) << "the space has no ink";

    float pen = left;
    float advances = 0.0f;
    std::size_t next = 0;
    for (char c : text) {
        const Glyph& glyph = *font.glyph(c);
        if (c != ' ') {
            SCOPED_TRACE(c);
            const TextQuad& quad = quads[next++];
            EXPECT_EQ(quad.x0, std::round(pen + glyph.xOffset));
            EXPECT_EQ(quad.y0, std::round(top + font.ascent + glyph.yOffset)) << "on the baseline";
            EXPECT_EQ(quad.x1 - quad.x0, glyph.width);
            EXPECT_EQ(quad.y1 - quad.y0, glyph.height);
            // One texel to a pixel, starting at the glyph's box.
            EXPECT_FLOAT_EQ(quad.u0 * font.atlasWidth, glyph.x);
            EXPECT_FLOAT_EQ((quad.u1 - quad.u0) * font.atlasWidth, glyph.width);
            EXPECT_FLOAT_EQ((1.0f - quad.v0) * font.atlasHeight, glyph.y);
            EXPECT_FLOAT_EQ((quad.v0 - quad.v1) * font.atlasHeight, glyph.height);
        }
        pen += glyph.advance;
        advances += glyph.advance;
    }
    EXPECT_FLOAT_EQ(textWidth(font, text), advances);
    EXPECT_FLOAT_EQ(textWidth(font, "AA"), 2 * font.glyph('A')->advance);
    EXPECT_EQ(textWidth(font, ""), 0.0f);
    EXPECT_TRUE(layoutText(font, "", 0.0f, 0.0f).empty());
}

TEST(TextLayout, CharactersOutsidePrintableAsciiAreQuestionMarks) {
    const FontAtlas font = smallFont();
    EXPECT_EQ(font.glyph('\x1f'), nullptr);
    EXPECT_EQ(font.glyph('\x7f'), nullptr);
    EXPECT_EQ(font.glyph('\xe9'), nullptr);
    EXPECT_EQ(font.glyph('~'), &font.glyphs[glyphCount - 1]);

    const std::vector<TextQuad> asked = layoutText(font, "?", 5.0f, 5.0f);
    ASSERT_EQ(asked.size(), 1u);
    // A tab, a NUL, DEL, and the two bytes of a UTF-8 e acute.
    const std::string unknowns[] = {"\t", std::string(1, '\0'), "\x7f", "\xc3\xa9"};
    for (const std::string& unknown : unknowns) {
        const std::vector<TextQuad> quads = layoutText(font, unknown, 5.0f, 5.0f);
        ASSERT_EQ(quads.size(), unknown.size());
        EXPECT_EQ(quads[0].x0, asked[0].x0);
        EXPECT_EQ(quads[0].y0, asked[0].y0);
        EXPECT_EQ(quads[0].u0, asked[0].u0);
        EXPECT_EQ(quads[0].v0, asked[0].v0);
        EXPECT_EQ(quads[0].u1, asked[0].u1);
        EXPECT_EQ(quads[0].v1, asked[0].v1);
        EXPECT_FLOAT_EQ(textWidth(font, unknown), unknown.size() * font.glyph('?')->advance);
    }
}

TEST(TextLayout, AFontNeverReadLaysOutNothing) {
    EXPECT_TRUE(layoutText(FontAtlas{}, "text", 0.0f, 0.0f).empty());
    EXPECT_EQ(textWidth(FontAtlas{}, "text"), 0.0f);
}

}  // namespace
