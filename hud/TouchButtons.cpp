/*
 * Draws the touch buttons only once shown, and lays them out again only when the picture or its
 * CSS pixel ratio changes; otherwise it redraws the cached page and texts. Hit tests read the same
 * cached layout.
 */
#include "hud/TouchButtons.h"

#include <string>

void TouchButtons::draw(OverlayPainter& painter, TextRenderer& text, viewGeometry::PictureSize picture,
                        float pixelsPerCssPixel, bool blendingOn, bool wireframeOn) {
    if (!shown) return;
    // Fitting the text comes first so the widths and line height measured for the layout are this
    // picture's.
    text.fitPicture(picture.height);
    if (picture != laidOutPicture || pixelsPerCssPixel != laidOutPixelsPerCssPixel) {
        layout = layoutTouchButtons(
            picture.width, picture.height, pixelsPerCssPixel,
            [&text](const std::string& line) { return text.textWidth(line); }, text.lineHeight());
        OverlayPainter::layOutTexts(layout.page, text, texts);
        laidOutPicture = picture;
        laidOutPixelsPerCssPixel = pixelsPerCssPixel;
    }
    painter.draw(layout.page, texts, text, picture, blendingOn, wireframeOn);
}

// Before any draw the cached layout holds no buttons, so no point hits.
std::optional<Action> TouchButtons::buttonAt(float x, float y) const {
    if (!shown) return std::nullopt;
    return touchButtonAt(layout, x, y);
}
