#include "hud/HudLayout.h"

std::vector<HudLine> layoutHud(const HudState& state, const std::function<float(const std::string&)>& widthOf,
                               float lineHeight, int windowWidth, int windowHeight) {
    std::vector<HudLine> lines;
    float top = hudEdgeMargin;
    for (const std::string& text : state.statusLines()) {
        lines.push_back({text, hudEdgeMargin, top, widthOf(text), HudLineKind::Status});
        top += lineHeight;
    }
    const std::vector<std::string> messages = state.messageLines();
    const float right = static_cast<float>(windowWidth) - hudEdgeMargin;
    top = static_cast<float>(windowHeight) - hudEdgeMargin - lineHeight * static_cast<float>(messages.size());
    for (const std::string& text : messages) {
        const float width = widthOf(text);
        lines.push_back({text, right - width, top, width, HudLineKind::Message});
        top += lineHeight;
    }
    const float middle = static_cast<float>(windowWidth) / 2.0f;
    top = hudEdgeMargin;
    HudLineKind kind = HudLineKind::CardTitle;
    for (const std::string& text : state.cardLines()) {
        const float width = widthOf(text);
        lines.push_back({text, middle - width / 2.0f, top, width, kind});
        kind = HudLineKind::CardDetail;
        top += lineHeight;
    }
    return lines;
}
