#include "hud/BoardsOverlay.h"

#include "scene/ViewGeometry.h"

void BoardsOverlay::draw(const OverlayStack& overlays, OverlayPainter& painter, TextRenderer& text, bool blendingOn,
                         bool wireframeOn) {
    const BoardMenu* menu = overlays.boardMenu();
    if (menu == nullptr) return;
    if (!laidOut || overlays.revision() != laidOutRevision) {
        page = layoutBoardList(
            *menu, [&text](const std::string& line) { return text.textWidth(line); }, text.lineHeight(),
            viewGeometry::windowWidth, viewGeometry::windowHeight);
        OverlayPainter::layOutTexts(page.page, text, texts);
        laidOutRevision = overlays.revision();
        laidOut = true;
    }
    painter.draw(page.page, texts, text, blendingOn, wireframeOn);
}
