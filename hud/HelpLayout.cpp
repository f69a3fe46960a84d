#include "hud/HelpLayout.h"

#include <algorithm>

namespace {

// Pixels. The panel leaves the game showing at the window's edges, so the
// help reads as over the game rather than instead of it.
constexpr float windowMargin = 24.0f;
constexpr float panelPadding = 24.0f;
constexpr float columnGap = 16.0f;
constexpr float rowGap = 4.0f;
constexpr float legendWidth = 300.0f;
constexpr float swatchSize = 40.0f;
constexpr float legendGap = 10.0f;
// The keys column takes its widest entry, up to this share of the keys part.
constexpr float widestKeysShare = 0.35f;

const char* const title = "Help: any key closes it";
const char* const keysHeading = "Keys";
const char* const legendHeading = "Tiles and block";
const char* const moreKeysNote = "More keys: tumbleford --help";

PageText line(const std::string& text, float left, float top, float lineHeight, const TextWidth& widthOf,
              TextStyle style) {
    return {text, {left, top, left + widthOf(text), top + lineHeight}, style};
}

// Each of lines, one under the other from top; returns the top after them.
float addLines(const std::vector<std::string>& lines, float left, float top, float lineHeight, const TextWidth& widthOf,
               TextStyle style, std::vector<PageText>& texts) {
    for (const std::string& text : lines) {
        texts.push_back(line(text, left, top, lineHeight, widthOf, style));
        top += lineHeight;
    }
    return top;
}

}  // namespace

HelpPage layoutHelp(const std::vector<HelpRow>& rows, const std::vector<LegendEntry>& legend, const TextWidth& widthOf,
                    float lineHeight, int windowWidth, int windowHeight) {
    HelpPage help;
    OverlayPage& page = help.page;
    page.panel = {windowMargin, windowMargin, static_cast<float>(windowWidth) - windowMargin,
                  static_cast<float>(windowHeight) - windowMargin};
    const float left = page.panel.left + panelPadding;
    const float right = page.panel.right - panelPadding;
    const float bottom = page.panel.bottom - panelPadding;
    float top = page.panel.top + panelPadding;
    page.texts.push_back(line(title, left, top, lineHeight, widthOf, TextStyle::Heading));
    top += lineHeight * 1.5f;

    const float legendLeft = right - legendWidth;
    const float keysRight = legendLeft - 2.0f * columnGap;
    float keysWidth = 0.0f;
    for (const HelpRow& row : rows) keysWidth = std::max(keysWidth, widthOf(row.keys));
    keysWidth = std::min(keysWidth, (keysRight - left) * widestKeysShare);
    const float actionLeft = left + keysWidth + columnGap;

    float keysTop = top;
    page.texts.push_back(line(keysHeading, left, keysTop, lineHeight, widthOf, TextStyle::Heading));
    keysTop += lineHeight;
    for (const HelpRow& row : rows) {
        const std::vector<std::string> keyLines = wrapWords(row.keys, keysWidth, widthOf);
        const std::vector<std::string> actionLines = wrapWords(row.action, keysRight - actionLeft, widthOf);
        const float height = static_cast<float>(std::max(keyLines.size(), actionLines.size())) * lineHeight;
        // The last row shown leaves room for the note when any row is left out.
        const bool lastRow = help.rowsShown + 1 == rows.size();
        if (keysTop + height + (lastRow ? 0.0f : lineHeight) > bottom) break;
        addLines(keyLines, left, keysTop, lineHeight, widthOf, TextStyle::Normal, page.texts);
        addLines(actionLines, actionLeft, keysTop, lineHeight, widthOf, TextStyle::Dim, page.texts);
        keysTop += height + rowGap;
        ++help.rowsShown;
    }
    if (help.rowsShown < rows.size()) {
        page.texts.push_back(line(moreKeysNote, left, keysTop, lineHeight, widthOf, TextStyle::Heading));
    }

    float legendTop = top;
    page.texts.push_back(line(legendHeading, legendLeft, legendTop, lineHeight, widthOf, TextStyle::Heading));
    legendTop += lineHeight;
    const float wordsLeft = legendLeft + swatchSize + columnGap;
    for (const LegendEntry& entry : legend) {
        const PixelRect swatch{legendLeft, legendTop, legendLeft + swatchSize, legendTop + swatchSize};
        page.swatches.push_back({entry.texturePath, swatch});
        page.frames.push_back(swatch);
        const std::vector<std::string> words = wrapWords(entry.words, right - wordsLeft, widthOf);
        const float wordsBottom =
            addLines(words, wordsLeft, legendTop, lineHeight, widthOf, TextStyle::Normal, page.texts);
        legendTop = std::max(swatch.bottom, wordsBottom) + legendGap;
    }
    return help;
}
