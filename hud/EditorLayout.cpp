#include "hud/EditorLayout.h"

#include <algorithm>
#include <cmath>

#include "board/GridCell.h"
#include "hud/HudLayout.h"
#include "hud/TextScale.h"
#include "input/ActionTable.h"
#include "scene/SceneModels.h"

namespace {

constexpr float labelPaddingCss = 6.0f;
constexpr float gapCss = 6.0f;
// A board's code can run to a few hundred characters; the clipboard has it
// whole, the screen its start.
constexpr std::size_t shownCodeCharacters = 48;

// Light enough to leave the tile readable under it.
constexpr float unlitTint[4] = {0.15f, 0.25f, 0.9f, 0.45f};
// The empty cells near the view's centre, faintly, so that the grid shows
// where a tile would go; the grid's cells beyond them are not drawn.
constexpr float gridTint[4] = {1.0f, 1.0f, 1.0f, 0.16f};
constexpr int gridReach = 12;
constexpr float gridCellShare = 0.84f;
constexpr float outOfViewTint[4] = {0.95f, 0.2f, 0.15f, 0.45f};

const char* swatchTexture(Action action) {
    switch (action) {
        case Action::PaintStone:
        case Action::PaintStart:
            return sceneModels::tile.texture;
        case Action::PaintFire:
            return sceneModels::fireTileTexture;
        case Action::PaintWater:
            return sceneModels::waterTileTexture;
        case Action::PaintChange:
            return sceneModels::changeTileTexture;
        case Action::PaintGoal:
            return sceneModels::flag.texture;
        default:
            return nullptr;
    }
}

std::string keysOf(Action action) {
    for (const ControlsRow& row : controlsRows()) {
        if (row.action == action) return row.inputs;
    }
    return "";
}

// The editor's keys, from the table of actions, over two lines that fit
// the design's picture beside the buttons.
const std::vector<std::string>& keysLines() {
    static const std::vector<std::string> lines = {
        "Left button paints, right erases, Shift+drag turns, arrows move the view",
        keysOf(Action::PaintStone) + "-" + keysOf(Action::PaintGoal) + " tile   " + keysOf(Action::PlayEdit) +
            " play   " + keysOf(Action::SaveBoard) + " save   " + keysOf(Action::CopyCode) + " code   " +
            keysOf(Action::RenameBoard) + " name   " + keysOf(Action::Edit) + " leave",
    };
    return lines;
}

PageTint tintOf(GridCell cell, const EditorView& view, const float (&rgba)[4], bool* seen, float share = 1.0f) {
    PageTint tint;
    const float half = share * static_cast<float>(cellPitch) / 2.0f;
    const float x = static_cast<float>(cellPitch * cell.x);
    const float z = static_cast<float>(cellPitch * cell.z);
    const glm::vec3 corners[4] = {
        {x - half, 0.0f, z - half}, {x + half, 0.0f, z - half}, {x + half, 0.0f, z + half}, {x - half, 0.0f, z + half}};
    *seen = true;
    for (int corner = 0; corner < 4; ++corner) {
        const viewGeometry::ScreenPoint point = viewGeometry::project(view.view, corners[corner], view.picture);
        if (point.behind) *seen = false;
        tint.corners[corner][0] = point.x;
        tint.corners[corner][1] = point.y;
    }
    std::copy(std::begin(rgba), std::end(rgba), std::begin(tint.rgba));
    return tint;
}

}  // namespace

std::vector<std::string> editorStatusLines(BoardEditor& editor, const std::string& code) {
    std::vector<std::string> lines;
    if (editor.typingName()) {
        lines.push_back("Name: " + editor.nameBeingTyped() + "_   (Enter keeps it)");
    } else {
        lines.push_back("Editing " + editor.name());
    }
    const EditVerdict& verdict = editor.verdict();
    lines.push_back(verdict.text());
    if (!verdict.tilesOutOfView.empty())
        lines.push_back(std::to_string(verdict.tilesOutOfView.size()) + " tiles out of view at the start (red)");
    if (!verdict.unlitTiles.empty())
        lines.push_back(std::to_string(verdict.unlitTiles.size()) + " tiles the light does not reach (blue)");
    if (!code.empty())
        lines.push_back("Code " +
                        (code.size() > shownCodeCharacters ? code.substr(0, shownCodeCharacters) + "..." : code));
    if (!editor.notice().empty()) lines.push_back(editor.notice());
    return lines;
}

EditorPage layoutEditor(BoardEditor& editor, const std::string& code, const EditorView& view,
                        const TextWidth& widthOf) {
    EditorPage layout;
    layout.page.dimsGame = false;
    const float width = static_cast<float>(view.picture.width);
    const float height = static_cast<float>(view.picture.height);
    const float margin = std::round(hudEdgeMargin * pictureScale(view.picture.height));
    const float line = view.lineHeight;

    if (editor.mode() == BoardEditor::Mode::Trying) {
        const std::string back = "Trying " + editor.name() + ": " + keysOf(Action::Edit) + " goes back to the edit";
        layout.page.texts.push_back(pageLine(back, margin, height - margin - line, line, widthOf, TextStyle::Heading));
        return layout;
    }

    const EditVerdict& verdict = editor.verdict();
    bool seen = false;
    const GridCell centre = editor.viewCentre();
    for (int x = std::max(0, centre.x - gridReach); x <= std::min(gridSize - 1, centre.x + gridReach); ++x) {
        for (int z = std::max(0, centre.z - gridReach); z <= std::min(gridSize - 1, centre.z + gridReach); ++z) {
            if (editor.board().typeAt(x, z) != SquareType::Empty) continue;
            const PageTint tint = tintOf({x, z}, view, gridTint, &seen, gridCellShare);
            if (seen) layout.page.tints.push_back(tint);
        }
    }
    for (const GridCell cell : verdict.unlitTiles) {
        const PageTint tint = tintOf(cell, view, unlitTint, &seen);
        if (seen) layout.page.tints.push_back(tint);
    }
    for (const GridCell cell : verdict.tilesOutOfView) {
        const PageTint tint = tintOf(cell, view, outOfViewTint, &seen);
        if (seen) layout.page.tints.push_back(tint);
    }

    // Buttons: a thumb's size where CSS pixels are large, else a line and a
    // bit; as many to a column as the height holds.
    const float cssPixel = std::max(view.pixelsPerCssPixel, 1.0f);
    const float padding = std::round(labelPaddingCss * cssPixel);
    const float gap = std::round(gapCss * cssPixel);
    const bool touchSized = view.pixelsPerCssPixel > 1.0f;
    const float minimum = touchSized ? std::ceil(touchButtonMinimumCss * cssPixel) : 0.0f;
    const std::vector<TouchButton>& buttons = editorButtons();
    float widestLabel = 0.0f;
    for (const TouchButton& button : buttons) widestLabel = std::max(widestLabel, widthOf(button.label));
    const float buttonHeight = std::max(minimum, std::ceil(line + 2.0f * padding));
    const float swatchSide = buttonHeight - 2.0f * padding;
    const float buttonWidth = std::max(minimum, std::ceil(swatchSide + widestLabel + 3.0f * padding));
    const int perColumn = std::max(1, static_cast<int>((height - 2.0f * margin + gap) / (buttonHeight + gap)));
    const std::optional<int> chosen = editor.paintType();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const int column = static_cast<int>(index) / perColumn;
        const int row = static_cast<int>(index) % perColumn;
        const float right = width - margin - static_cast<float>(column) * (buttonWidth + gap);
        const float top = margin + static_cast<float>(row) * (buttonHeight + gap);
        const PixelRect box{right - buttonWidth, top, right, top + buttonHeight};
        const TouchButton& button = buttons[index];
        layout.buttons.push_back({button.action, box});
        layout.page.fills.push_back(box);
        float labelLeft = box.left + padding;
        if (const char* texture = swatchTexture(button.action)) {
            layout.page.swatches.push_back(
                {texture,
                 {box.left + padding, box.top + padding, box.left + padding + swatchSide, box.bottom - padding}});
            labelLeft += swatchSide + padding;
            if (paintedType(button.action) == chosen) layout.page.frames.push_back(box);
        }
        const float labelTop = std::round(box.top + (buttonHeight - line) / 2.0f);
        layout.page.texts.push_back(
            pageLine(button.label, std::round(labelLeft), labelTop, line, widthOf, TextStyle::Normal));
    }

    float top = margin;
    bool first = true;
    for (const std::string& status : editorStatusLines(editor, code)) {
        layout.page.texts.push_back(
            pageLine(status, margin, top, line, widthOf, first ? TextStyle::Heading : TextStyle::Normal));
        top += line;
        first = false;
    }
    float keysTop = height - margin - static_cast<float>(keysLines().size()) * line;
    for (const std::string& keys : keysLines()) {
        layout.page.texts.push_back(pageLine(keys, margin, keysTop, line, widthOf, TextStyle::Dim));
        keysTop += line;
    }
    return layout;
}

std::optional<Action> editorButtonAt(const EditorPage& layout, float x, float y) {
    for (const PlacedTouchButton& button : layout.buttons) {
        if (x >= button.box.left && x < button.box.right && y >= button.box.top && y < button.box.bottom) {
            return button.action;
        }
    }
    return std::nullopt;
}
