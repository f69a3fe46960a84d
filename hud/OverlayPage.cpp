/*
 * Geometry helpers for overlay pages: the panel inset from the window, a line's box measured with
 * the caller's width function, and greedy word wrapping.
 */
#include "hud/OverlayPage.h"

#include <sstream>

PixelRect overlayPanel(int windowWidth, int windowHeight, float scale) {
    constexpr float windowMargin = 24.0f;
    // For example, scale 0.5 gives a 12-pixel margin on each side.
    const float margin = windowMargin * scale;
    return {margin, margin, static_cast<float>(windowWidth) - margin, static_cast<float>(windowHeight) - margin};
}

PageText pageLine(const std::string& text, float left, float top, float lineHeight, const TextWidth& widthOf,
                  TextStyle style) {
    return {text, {left, top, left + widthOf(text), top + lineHeight}, style};
}

std::vector<std::string> wrapWords(const std::string& text, float maxWidth, const TextWidth& widthOf) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // Words split at any whitespace and are joined again with single spaces; a word wider than
        // maxWidth still takes a line alone, and empty text gives no lines.
        if (!line.empty() && widthOf(longer) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}
