#include "hud/HelpLayout.h"

#include <algorithm>

#include "hud/TextScale.h"

namespace {

// Pixels of the design's 1024 x 768 picture, scaled as panelScale says.
constexpr float rowGap = 2.0f;
constexpr float legendWidth = 260.0f;
constexpr float swatchSize = 40.0f;
constexpr float legendGap = 10.0f;
// The keys column takes its widest entry, up to this share of the keys part;
// the pad's column beside it likewise.
constexpr float widestKeysShare = 0.3f;
constexpr float widestPadShare = 0.22f;
// Beside the legend the keys part keeps at least this many times the
// legend's width; a narrower picture puts the legend below the keys.
constexpr float keysBesideLegendShare = 1.5f;

const char* const title = "Help: any key closes it";
const char* const keysHeading = "Keys";
const char* const padHeading = "Pad";
const char* const legendHeading = "Tiles and block";
const char* const moreKeysNote = "More keys: tumbleford --help";

// Each of lines, one under the other from top; returns the top after them.
float addLines(const std::vector<std::string>& lines, float left, float top, float lineHeight, const TextWidth& widthOf,
               TextStyle style, std::vector<PageText>& texts) {
    for (const std::string& text : lines) {
        texts.push_back(pageLine(text, left, top, lineHeight, widthOf, style));
        top += lineHeight;
    }
    return top;
}

}  // namespace

HelpPage layoutHelp(const std::vector<HelpRow>& rows, const std::vector<LegendEntry>& legend, const TextWidth& widthOf,
                    float lineHeight, int windowWidth, int windowHeight) {
    const float scale = panelScale(windowWidth, windowHeight);
    const float padding = overlayPanelPadding * scale;
    const float gap = overlayColumnGap * scale;
    HelpPage help;
    OverlayPage& page = help.page;
    page.panel = overlayPanel(windowWidth, windowHeight, scale);
    const float left = page.panel.left + padding;
    const float right = page.panel.right - padding;
    const float bottom = page.panel.bottom - padding;
    float top = page.panel.top + padding;
    page.texts.push_back(pageLine(title, left, top, lineHeight, widthOf, TextStyle::Heading));
    top += lineHeight * 1.5f;

    // The legend's column and swatches go with its text, not the spacing.
    const float textScale = pictureScale(windowHeight);
    const float legendColumnWidth = legendWidth * textScale;
    const bool legendBeside =
        right - left - legendColumnWidth - 2.0f * gap >= keysBesideLegendShare * legendColumnWidth;
    const float legendLeft = legendBeside ? right - legendColumnWidth : left;
    const float keysRight = legendBeside ? legendLeft - 2.0f * gap : right;
    float keysWidth = 0.0f;
    for (const HelpRow& row : rows) keysWidth = std::max(keysWidth, widthOf(row.keys));
    keysWidth = std::min(keysWidth, (keysRight - left) * widestKeysShare);
    float padWidth = 0.0f;
    for (const HelpRow& row : rows) padWidth = std::max(padWidth, widthOf(row.pad));
    padWidth = std::min(padWidth, (keysRight - left) * widestPadShare);
    const float padLeft = left + keysWidth + gap;
    const float actionLeft = padWidth > 0.0f ? padLeft + padWidth + gap : padLeft;

    // Broken into lines in a picture too narrow for it.
    const std::vector<std::string> noteLines = wrapWords(moreKeysNote, right - left, widthOf);
    const float noteHeight = static_cast<float>(noteLines.size()) * lineHeight;
    float keysTop = top;
    page.texts.push_back(pageLine(keysHeading, left, keysTop, lineHeight, widthOf, TextStyle::Heading));
    if (padWidth > 0.0f) {
        page.texts.push_back(pageLine(padHeading, padLeft, keysTop, lineHeight, widthOf, TextStyle::Heading));
    }
    keysTop += lineHeight;
    for (const HelpRow& row : rows) {
        const std::vector<std::string> keyLines = wrapWords(row.keys, keysWidth, widthOf);
        const std::vector<std::string> padLines = wrapWords(row.pad, padWidth, widthOf);
        const std::vector<std::string> actionLines = wrapWords(row.action, keysRight - actionLeft, widthOf);
        const std::size_t lines = std::max({keyLines.size(), padLines.size(), actionLines.size()});
        const float height = static_cast<float>(lines) * lineHeight;
        // The last row shown leaves room for the note when any row is left out.
        const bool lastRow = help.rowsShown + 1 == rows.size();
        if (keysTop + height + (lastRow ? 0.0f : noteHeight) > bottom) break;
        addLines(keyLines, left, keysTop, lineHeight, widthOf, TextStyle::Normal, page.texts);
        addLines(padLines, padLeft, keysTop, lineHeight, widthOf, TextStyle::Normal, page.texts);
        addLines(actionLines, actionLeft, keysTop, lineHeight, widthOf, TextStyle::Dim, page.texts);
        keysTop += height + rowGap * scale;
        ++help.rowsShown;
    }
    if (help.rowsShown < rows.size()) {
        keysTop = addLines(noteLines, left, keysTop, lineHeight, widthOf, TextStyle::Heading, page.texts);
    }

    // Below the keys, the legend shows the entries that fit, from the first.
    float legendTop = legendBeside ? top : keysTop + lineHeight * 0.5f;
    if (!legendBeside && legendTop + lineHeight > bottom) return help;
    page.texts.push_back(pageLine(legendHeading, legendLeft, legendTop, lineHeight, widthOf, TextStyle::Heading));
    legendTop += lineHeight;
    const float swatchSide = swatchSize * textScale;
    const float wordsLeft = legendLeft + swatchSide + gap;
    for (const LegendEntry& entry : legend) {
        const PixelRect swatch{legendLeft, legendTop, legendLeft + swatchSide, legendTop + swatchSide};
        const std::vector<std::string> words = wrapWords(entry.words, right - wordsLeft, widthOf);
        const float wordsBottom = legendTop + static_cast<float>(words.size()) * lineHeight;
        if (!legendBeside && std::max(swatch.bottom, wordsBottom) > bottom) break;
        page.swatches.push_back({entry.texturePath, swatch});
        page.frames.push_back(swatch);
        addLines(words, wordsLeft, legendTop, lineHeight, widthOf, TextStyle::Normal, page.texts);
        legendTop = std::max(swatch.bottom, wordsBottom) + legendGap * scale;
    }
    return help;
}
