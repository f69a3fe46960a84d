/*
 * Lays the help out once for each picture size, measuring with the text renderer, and each frame
 * it is open hands the kept page and texts to the painter.
 */
#include "hud/HelpOverlay.h"

#include <utility>

#include "scene/ViewGeometry.h"

void HelpOverlay::draw(const OverlayStack& overlays, OverlayPainter& painter, TextRenderer& text,
                       viewGeometry::PictureSize picture, bool blendingOn, bool wireframeOn) {
    if (!overlays.isOpen(Overlay::Help)) return;
    // Fitted first, so the widths and line height the layout measures match the size the text is
    // drawn at.
    text.fitPicture(picture.height);
    if (!laidOut || picture != laidOutPicture) {
        page = layoutHelp(
            rows, tileLegend(), [&text](const std::string& line) { return text.textWidth(line); }, text.lineHeight(),
            picture.width, picture.height);
        OverlayPainter::layOutTexts(page.page, text, texts);
        laidOutPicture = picture;
        laidOut = true;
    }
    painter.draw(page.page, texts, text, picture, blendingOn, wireframeOn);
}
