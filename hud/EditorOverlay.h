#pragma once
// Draws the editor's page (EditorLayout.h) over the running game while the
// editor is open, laid out afresh each frame: its tints follow the view.

#include <optional>
#include <string>

#include "editor/BoardEditor.h"
#include "hud/EditorLayout.h"
#include "hud/OverlayPainter.h"
#include "hud/TextRenderer.h"

class EditorOverlay {
public:
    void draw(BoardEditor& editor, const std::string& code, const glm::mat4& view, OverlayPainter& painter,
              TextRenderer& text, viewGeometry::PictureSize picture, float pixelsPerCssPixel, bool blendingOn,
              bool wireframeOn);
    // The button under a point of the picture last drawn, in window pixels.
    std::optional<Action> buttonAt(float x, float y) const;

private:
    EditorPage layout;
    TextBlock texts;
};
