/*
 * Reads, checks and writes the HUD font's metrics text, and turns strings into glyph quads and
 * widths. parseFontMetrics walks the text a line at a time: the first goes to readHeader, which
 * sets the atlas size and line metrics, and each later one to readGlyph, which bounds the glyph's
 * box by that atlas size, so the header must be read first. Each line's numbers pass through a
 * LineReader that keeps the first fault as the error and returns zeros after it. formatFontMetrics
 * writes the same layout with shortest float text, so parsing it yields the same values.
 * layoutText and textWidth draw and measure bytes outside the range as '?'.
 */
#include "hud/FontAtlas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "hud/FloatText.h"
#include "resources/TgaImage.h"
#include "resources/WholeFile.h"

namespace {

// The header's first field; formatFontMetrics writes it first and readHeader refuses any file
// whose first field differs.
constexpr std::string_view magic = "tumbleford-font";
constexpr int formatVersion = 1;
// Handed to readWholeFile; ninety-five lines of eight short numbers stay well below it.
constexpr std::size_t maxFileBytes = 64 * 1024;
// Nothing real is larger: the game draws HUD text a few dozen pixels high.
constexpr float maxPixelHeight = 1024.0f;
// No glyph of a real font reaches further from its pen, nor a line further
// from the next, than a few times the font's height.
constexpr float maxExtentInPixelHeights = 4.0f;
// The header is the magic, the version and five numbers; a glyph line is its code and seven
// numbers.
constexpr int headerFields = 7;
constexpr int glyphFields = 8;

void appendNumber(std::string& out, float value) {
    out += shortestFloatText(value);
}

void appendNumber(std::string& out, int value) {
    out += std::to_string(value);
}

// Runs of spaces count as one separator and leading or trailing spaces give no field: "  32 1  2 "
// gives "32", "1", "2". Tabs and other white space stay inside a field, where the number readers
// refuse them.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        if (line[start] == ' ') {
            ++start;
            continue;
        }
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        fields.push_back(line.substr(start, end - start));
        start = end;
    }
    return fields;
}

// Reads one line's numbers in order; the first fault names the field and
// the line and stops the rest.
class LineReader {
public:
    LineReader(std::vector<std::string_view> lineFields, int number, std::string* errorOut)
        : fields(std::move(lineFields)), lineNumber(number), error(errorOut) {}

    // Only the first reason reaches *error, so it names the earliest bad field; returning false
    // lets callers write return reader.fail(...).
    bool fail(const std::string& reason) {
        if (ok && error != nullptr) *error = "line " + std::to_string(lineNumber) + ": " + reason;
        ok = false;
        return false;
    }

    // Callers check the field count first, so index is in range. Both bounds are inclusive. "12a"
    // stops from_chars at 'a', leaving end short of the field, and is refused; an out-of-range
    // value is still returned, but ok is false and the line is discarded.
    int integer(std::size_t index, const char* name, int low, int high) {
        int value = 0;
        if (!ok) return value;
        const std::string_view field = fields[index];
        const auto [end, status] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (status != std::errc() || end != field.data() + field.size()) {
            fail(std::string(name) + " \"" + std::string(field) + "\" is not a whole number in range");
        } else if (value < low || value > high) {
            fail(std::string(name) + " " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
                 std::to_string(high));
        }
        return value;
    }

    // from_chars reads "inf" and "nan", so the finiteness test is what refuses them; a NaN would
    // otherwise slip past both range comparisons.
    float number(std::size_t index, const char* name, float low, float high) {
        if (!ok) return 0.0f;
        const std::string_view field = fields[index];
        const std::optional<float> read = floatFromField(field);
        const float value = read.value_or(0.0f);
        if (!read || !std::isfinite(value)) {
            fail(std::string(name) + " \"" + std::string(field) + "\" is not a finite number");
        } else if (value < low || value > high) {
            fail(std::string(name) + " " + std::string(field) + " is outside " + shortestFloatText(low) + ".." +
                 shortestFloatText(high));
        }
        return value;
    }

    std::vector<std::string_view> fields;
    int lineNumber;
    std::string* error;
    bool ok = true;
};

// Returning nullopt_t lets return refuse(...) convert to whatever optional the caller returns.
std::nullopt_t refuse(std::string* error, const std::string& reason) {
    if (error != nullptr) *error = reason;
    return std::nullopt;
}

// Runs only on the first line, and must finish before any glyph line, whose box is bounded by the
// atlas size read here.
bool readHeader(std::string_view line, FontAtlas& font, std::string* error) {
    LineReader reader(splitFields(line), 1, error);
    if (reader.fields.empty() || reader.fields[0] != magic) return reader.fail("not a tumbleford-font file");
    if (reader.fields.size() != headerFields) {
        return reader.fail("header has " + std::to_string(reader.fields.size()) + " fields, expected " +
                           std::to_string(headerFields));
    }
    // Low and high are equal, so only this exact version passes.
    reader.integer(1, "version", formatVersion, formatVersion);
    font.atlasWidth = reader.integer(2, "atlas width", 1, maxTgaSide);
    font.atlasHeight = reader.integer(3, "atlas height", 1, maxTgaSide);
    font.pixelHeight = reader.number(4, "pixel height", 1.0f, maxPixelHeight);
    // A pixel height of 16 gives a reach of 64: line height in 1..64.
    const float reach = maxExtentInPixelHeights * font.pixelHeight;
    // The file has ascent before line height, but line height is read first because it is ascent's
    // upper bound.
    font.lineHeight = reader.number(6, "line height", 1.0f, reach);
    font.ascent = reader.number(5, "ascent", 0.0f, font.lineHeight);
    return reader.ok;
}

// code is the one this line must hold; lines arrive in order, so codes 32..126 fill glyphs in
// sequence.
bool readGlyph(std::string_view line, int lineNumber, int code, FontAtlas& font, std::string* error) {
    LineReader reader(splitFields(line), lineNumber, error);
    if (reader.fields.size() != glyphFields) {
        return reader.fail("glyph line has " + std::to_string(reader.fields.size()) + " fields, expected " +
                           std::to_string(glyphFields));
    }
    // Compared as text, so "032" is refused though it names the same number.
    if (reader.fields[0] != std::to_string(code)) {
        return reader.fail("glyph code \"" + std::string(reader.fields[0]) + "\" where " + std::to_string(code) +
                           " belongs");
    }
    Glyph glyph{};
    // Each bound alone lets a box hang off the edge; the sum is checked below.
    glyph.x = reader.integer(1, "x", 0, font.atlasWidth);
    glyph.y = reader.integer(2, "y", 0, font.atlasHeight);
    glyph.width = reader.integer(3, "width", 0, font.atlasWidth);
    glyph.height = reader.integer(4, "height", 0, font.atlasHeight);
    const float reach = maxExtentInPixelHeights * font.pixelHeight;
    glyph.xOffset = reader.number(5, "x offset", -reach, reach);
    glyph.yOffset = reader.number(6, "y offset", -reach, reach);
    glyph.advance = reader.number(7, "advance", 0.0f, reach);
    // Guarded by ok so the sum uses only values that were read. With an atlas 256 wide, x 250 and
    // width 10 each pass, but 260 exceeds 256 and the line is refused.
    if (reader.ok && (glyph.x + glyph.width > font.atlasWidth || glyph.y + glyph.height > font.atlasHeight)) {
        return reader.fail("glyph " + std::to_string(code) + " lies outside the " + std::to_string(font.atlasWidth) +
                           "x" + std::to_string(font.atlasHeight) + " atlas");
    }
    font.glyphs[code - firstGlyphCode] = glyph;
    return reader.ok;
}

// The first value has no space before it, each later one has one, and a line end closes the line.
// The overloads are chosen by each argument's type, so box fields print as integers and offsets as
// shortest float text.
template <typename First, typename... Rest>
void appendLine(std::string& out, First first, Rest... rest) {
    appendNumber(out, first);
    ((out += ' ', appendNumber(out, rest)), ...);
    out += '\n';
}

// '?' is code 63, inside 32..126, so the fallback pointer is never null.
const Glyph& glyphOrReplacement(const FontAtlas& font, char c) {
    const Glyph* glyph = font.glyph(c);
    return glyph != nullptr ? *glyph : *font.glyph('?');
}

}  // namespace

// The cast makes bytes above 127 come out as 128..255 rather than negative; they fall outside the
// range and give nullptr.
const Glyph* FontAtlas::glyph(char c) const {
    const int code = static_cast<unsigned char>(c);
    if (code < firstGlyphCode || code > lastGlyphCode) return nullptr;
    return &glyphs[code - firstGlyphCode];
}

std::optional<FontAtlas> parseFontMetrics(std::string_view text, std::string* error) {
    if (text.empty()) return refuse(error, "empty file");
    // Without the last line end a cut in the middle of a number could still parse.
    if (text.back() != '\n') return refuse(error, "last line has no line end: file cut short");

    FontAtlas font;
    int lineNumber = 0;
    std::size_t start = 0;
    // The text ends in '\n', so the last line ends exactly at its size, start lands on
    // text.size(), and no empty line follows it.
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        // A file passed through an editor or a checkout that ends its lines
        // with CR LF says the same: the carriage return is no part of a number.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        ++lineNumber;
        if (lineNumber == 1) {
            if (!readHeader(line, font, error)) return std::nullopt;
        } else if (lineNumber - 2 < glyphCount) {
            if (!readGlyph(line, lineNumber, firstGlyphCode + lineNumber - 2, font, error)) return std::nullopt;
        } else {
            return refuse(error, "line " + std::to_string(lineNumber) + ": more lines after the last glyph");
        }
    }
    // Every line but the header is a glyph line; fewer than 95 means the file ends early.
    const int glyphLines = lineNumber - 1;
    if (glyphLines < glyphCount) {
        return refuse(
            error, "cut short: " + std::to_string(glyphLines) + " of " + std::to_string(glyphCount) + " glyph lines");
    }
    return font;
}

std::optional<FontAtlas> readFontMetrics(const std::string& path, std::string* error) {
    const WholeFile file = readWholeFile(path, maxFileBytes);
    switch (file.outcome) {
        case WholeFile::Outcome::Missing:
            return refuse(error, "cannot open file");
        case WholeFile::Outcome::Unreadable:
            return refuse(error, "cannot read file: " + file.reason);
        case WholeFile::Outcome::Refused:
            return refuse(error, file.reason);
        case WholeFile::Outcome::Read:
            break;
    }
    return parseFontMetrics(file.bytes, error);
}

std::string formatFontMetrics(const FontAtlas& font) {
    // The magic and its space come first; appendLine then writes the version without a leading
    // space.
    std::string out(magic);
    out += ' ';
    appendLine(out, formatVersion, font.atlasWidth, font.atlasHeight, font.pixelHeight, font.ascent, font.lineHeight);
    for (int code = firstGlyphCode; code <= lastGlyphCode; ++code) {
        const Glyph& g = font.glyphs[code - firstGlyphCode];
        appendLine(out, code, g.x, g.y, g.width, g.height, g.xOffset, g.yOffset, g.advance);
    }
    return out;
}

// A default FontAtlas has a zero-sized atlas; it gives no quads and avoids dividing by zero below.
std::vector<TextQuad> layoutText(const FontAtlas& font, const std::string& text, float left, float top) {
    std::vector<TextQuad> quads;
    if (font.atlasWidth <= 0 || font.atlasHeight <= 0) return quads;
    const float width = static_cast<float>(font.atlasWidth);
    const float height = static_cast<float>(font.atlasHeight);
    // Glyph y offsets are measured from the baseline, which lies ascent below the top edge.
    const float baseline = top + font.ascent;
    float pen = left;
    for (char c : text) {
        const Glyph& g = glyphOrReplacement(font, c);
        if (g.width > 0 && g.height > 0) {
            // The box lies inside the atlas (the reader checks it), so its
            // pixel counts are exact as floats.
            const float boxX = static_cast<float>(g.x);
            const float boxY = static_cast<float>(g.y);
            const float boxWidth = static_cast<float>(g.width);
            const float boxHeight = static_cast<float>(g.height);
            const float x0 = std::round(pen + g.xOffset);
            const float y0 = std::round(baseline + g.yOffset);
            // t counts from the bottom. With an atlas 256 high, a box at y 0 and 16 high gets v0 =
            // 1 and v1 = 1 - 16/256 = 0.9375.
            quads.push_back({x0, y0, x0 + boxWidth, y0 + boxHeight, boxX / width, 1.0f - boxY / height,
                             (boxX + boxWidth) / width, 1.0f - (boxY + boxHeight) / height});
        }
        // The pen moves on unrounded for inkless glyphs too, so a space still widens the line.
        pen += g.advance;
    }
    return quads;
}

// Advances are summed unrounded in the same way layoutText moves its pen, so the result equals the
// final pen position minus left.
float textWidth(const FontAtlas& font, const std::string& text) {
    float width = 0.0f;
    for (char c : text) width += glyphOrReplacement(font, c).advance;
    return width;
}
