#include "hud/HelpOverlay.h"

#include <utility>

#include "scene/ViewGeometry.h"

void HelpOverlay::draw(const OverlayStack& overlays, OverlayPainter& painter, TextRenderer& text, bool blendingOn,
                       bool wireframeOn) {
    if (!overlays.isOpen(Overlay::Help)) return;
    if (!laidOut) {
        page = layoutHelp(
            rows, tileLegend(), [&text](const std::string& line) { return text.textWidth(line); }, text.lineHeight(),
            viewGeometry::windowWidth, viewGeometry::windowHeight);
        OverlayPainter::layOutTexts(page.page, text, texts);
        laidOut = true;
    }
    painter.draw(page.page, texts, text, blendingOn, wireframeOn);
}
