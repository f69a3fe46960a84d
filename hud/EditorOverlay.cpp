/*
 * Lays the editor's page out afresh on each draw and keeps it, so that buttonAt answers for the
 * picture last drawn.
 */
#include "hud/EditorOverlay.h"

void EditorOverlay::draw(BoardEditor& editor, const std::string& code, const glm::mat4& view, OverlayPainter& painter,
                         TextRenderer& text, viewGeometry::PictureSize picture, float pixelsPerCssPixel,
                         bool blendingOn, bool wireframeOn) {
    // The renderer is fitted before its line height and widths are read, so the layout measures
    // the text at this picture's size.
    text.fitPicture(picture.height);
    const EditorView editorView{view, picture, pixelsPerCssPixel, text.lineHeight()};
    layout = layoutEditor(editor, code, editorView, [&text](const std::string& line) { return text.textWidth(line); });
    OverlayPainter::layOutTexts(layout.page, text, texts);
    painter.draw(layout.page, texts, text, picture, blendingOn, wireframeOn);
}

std::optional<Action> EditorOverlay::buttonAt(float x, float y) const {
    return editorButtonAt(layout, x, y);
}
