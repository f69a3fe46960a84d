#pragma once
// The editor's page over the running game (no dimming): its buttons
// (input/ActionTable.h's editorButtons(): the six tiles, each with its
// texture, the chosen one framed, then Play, Save, Code, Undo, Leave) in
// columns down the picture's right edge, at least a thumb's size on a touch
// screen; the board's name, the verdict, what the light or the start view
// misses and the code in the top left corner, the editor's keys along the
// bottom; and the tiles the light does not reach and those out of view at
// the start tinted where the view shows them. While the edited board is
// tried, one line says how to get back. Window pixels, origin top left,
// y down. No GL.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "editor/BoardEditor.h"
#include "hud/OverlayPage.h"
#include "hud/TouchButtonLayout.h"
#include "scene/ViewGeometry.h"

struct EditorView {
    glm::mat4 view{1.0f};
    viewGeometry::PictureSize picture;
    // Framebuffer pixels a CSS pixel; 1 on the desktop.
    float pixelsPerCssPixel = 1.0f;
    float lineHeight = 22.0f;
};

// The editor's lines as they read: name, verdict, misses, code, notice.
std::vector<std::string> editorStatusLines(BoardEditor& editor, const std::string& code);

struct EditorPage {
    OverlayPage page;
    std::vector<PlacedTouchButton> buttons;
};

EditorPage layoutEditor(BoardEditor& editor, const std::string& code, const EditorView& view, const TextWidth& widthOf);

// The button under a point in window pixels, if any.
std::optional<Action> editorButtonAt(const EditorPage& layout, float x, float y);
