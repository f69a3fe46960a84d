/*
 * Draws the board list only while the overlay stack holds a menu. It keeps the laid-out page and
 * its text block, and lays them out again on the first draw, when the stack's revision changes or
 * when the picture size changes.
 */
#include "hud/BoardsOverlay.h"

#include "scene/ViewGeometry.h"

void BoardsOverlay::draw(const OverlayStack& overlays, OverlayPainter& painter, TextRenderer& text,
                         viewGeometry::PictureSize picture, bool blendingOn, bool wireframeOn) {
    const BoardMenu* menu = overlays.boardMenu();
    if (menu == nullptr) return;
    // Called before the layout, which reads the renderer's text widths and line height.
    text.fitPicture(picture.height);
    if (!laidOut || overlays.revision() != laidOutRevision || picture != laidOutPicture) {
        page = layoutBoardList(
            *menu, [&text](const std::string& line) { return text.textWidth(line); }, text.lineHeight(), picture.width,
            picture.height);
        OverlayPainter::layOutTexts(page.page, text, texts);
        laidOutRevision = overlays.revision();
        laidOutPicture = picture;
        laidOut = true;
    }
    painter.draw(page.page, texts, text, picture, blendingOn, wireframeOn);
}
