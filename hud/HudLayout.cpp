#include "hud/HudLayout.h"

namespace {

void stackUpwards(std::vector<HudLine>& out, const std::vector<std::string>& lines, bool message,
                  const std::function<float(const std::string&)>& widthOf, float lineHeight, int windowWidth,
                  int windowHeight) {
    const float bottom = static_cast<float>(windowHeight) - hudEdgeMargin;
    const float right = static_cast<float>(windowWidth) - hudEdgeMargin;
    float top = bottom - lineHeight * static_cast<float>(lines.size());
    for (const std::string& text : lines) {
        const float width = widthOf(text);
        out.push_back({text, message ? right - width : hudEdgeMargin, top, width, message});
        top += lineHeight;
    }
}

}  // namespace

std::vector<HudLine> layoutHud(const HudState& state, const std::function<float(const std::string&)>& widthOf,
                               float lineHeight, int windowWidth, int windowHeight) {
    std::vector<HudLine> lines;
    stackUpwards(lines, state.statusLines(), false, widthOf, lineHeight, windowWidth, windowHeight);
    stackUpwards(lines, state.messageLines(), true, widthOf, lineHeight, windowWidth, windowHeight);
    return lines;
}
