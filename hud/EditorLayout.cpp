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
// From this aspect on the board leaves room beside it for columns of buttons.
constexpr float buttonColumnsFromAspect = 1.25f;

// Light enough to leave the tile readable under it.
constexpr float unlitTint[4] = {0.15f, 0.25f, 0.9f, 0.45f};
// The empty cells near the view's centre, faintly, so that the grid shows
// where a tile would go; the grid's cells beyond them are not drawn.
constexpr float gridTint[4] = {1.0f, 1.0f, 1.0f, 0.16f};
constexpr int gridReach = 12;
constexpr float gridCellShare = 0.84f;
constexpr float outOfViewTint[4] = {0.95f, 0.2f, 0.15f, 0.45f};
// The start is a stone tile in the scene and the block is away while the
// board is edited: the editor marks where it begins.
constexpr float startTint[4] = {0.2f, 0.95f, 0.3f, 0.5f};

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
        keysOf(Action::PaintStone) + "-" + keysOf(Action::PaintGoal) + " tile, " + keysOf(Action::PlayEdit) +
            " play, " + keysOf(Action::SaveBoard) + " save, " + keysOf(Action::CopyCode) + " code, " +
            keysOf(Action::RenameBoard) + " name, " + keysOf(Action::Edit) + " leave",
    };
    return lines;
}

// Words wrapped to the room, and a word wider than it (a code) cut where it
// must be.
std::vector<std::string> wrapped(const std::string& text, float room, const TextWidth& widthOf) {
    std::vector<std::string> lines;
    for (const std::string& part : wrapWords(text, room, widthOf)) {
        std::string rest = part;
        while (widthOf(rest) > room && rest.size() > 1) {
            std::size_t fits = rest.size() - 1;
            while (fits > 1 && widthOf(rest.substr(0, fits)) > room) --fits;
            lines.push_back(rest.substr(0, fits));
            rest = rest.substr(fits);
        }
        lines.push_back(rest);
    }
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
    const auto tiles = [](std::size_t count) { return std::to_string(count) + (count == 1 ? " tile" : " tiles"); };
    if (!verdict.tilesOutOfView.empty())
        lines.push_back(tiles(verdict.tilesOutOfView.size()) + " out of view at the start (red)");
    if (!verdict.unlitTiles.empty())
        lines.push_back(tiles(verdict.unlitTiles.size()) + " the light does not reach (blue)");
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

    // Buttons: a thumb's size where CSS pixels are large, else a line and a
    // bit.
    const float cssPixel = std::max(view.pixelsPerCssPixel, 1.0f);
    const float padding = std::round(labelPaddingCss * cssPixel);
    const float gap = std::round(gapCss * cssPixel);
    const bool touchSized = view.pixelsPerCssPixel > 1.0f;
    const float minimum = touchSized ? std::ceil(touchButtonMinimumCss * cssPixel) : 0.0f;
    const float buttonHeight = std::max(minimum, std::ceil(line + 2.0f * padding));

    if (editor.mode() == BoardEditor::Mode::Trying) {
        // One button back to the edit in the top right corner, where the
        // display leaves room: a touch screen has no E.
        const TouchButton back{Action::Edit, "Edit"};
        const float buttonWidth = std::max(minimum, std::ceil(widthOf(back.label) + 2.0f * padding));
        const PixelRect box{width - margin - buttonWidth, margin, width - margin, margin + buttonHeight};
        layout.buttons.push_back({back.action, box});
        layout.page.fills.push_back(box);
        layout.page.frames.push_back(box);
        layout.page.texts.push_back(pageLine(back.label, std::round(box.left + padding),
                                             std::round(box.top + (buttonHeight - line) / 2.0f), line, widthOf,
                                             TextStyle::Normal));
        const std::string trying = "Trying " + editor.name() + ": " + keysOf(Action::Edit) + " goes back to the edit";
        layout.page.texts.push_back(
            pageLine(trying, margin, height - margin - line, line, widthOf, TextStyle::Heading));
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
    if (editor.board().hasStart) {
        const PageTint tint = tintOf(editor.board().start, view, startTint, &seen);
        if (seen) layout.page.tints.push_back(tint);
    }
    for (const GridCell cell : verdict.unlitTiles) {
        const PageTint tint = tintOf(cell, view, unlitTint, &seen);
        if (seen) layout.page.tints.push_back(tint);
    }
    for (const GridCell cell : verdict.tilesOutOfView) {
        const PageTint tint = tintOf(cell, view, outOfViewTint, &seen);
        if (seen) layout.page.tints.push_back(tint);
    }

    // In a wide picture the buttons stand in columns down the right edge,
    // beside the board; in a square or upright one they run in rows along
    // the bottom, as the game's touch buttons do.
    const std::vector<TouchButton>& buttons = editorButtons();
    float widestLabel = 0.0f;
    for (const TouchButton& button : buttons) widestLabel = std::max(widestLabel, widthOf(button.label));
    const float swatchSide = buttonHeight - 2.0f * padding;
    const float buttonWidth = std::max(minimum, std::ceil(swatchSide + widestLabel + 3.0f * padding));
    const int count = static_cast<int>(buttons.size());
    const bool inRows = width < buttonColumnsFromAspect * height;
    const int perColumn = std::max(1, static_cast<int>((height - 2.0f * margin + gap) / (buttonHeight + gap)));
    const int perRow = std::clamp(static_cast<int>((width - 2.0f * margin + gap) / (buttonWidth + gap)), 1, count);
    const int rows = (count + perRow - 1) / perRow;
    const float rowsTop = height - margin - static_cast<float>(rows) * (buttonHeight + gap) + gap;
    const std::optional<int> chosen = editor.paintType();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const int at = static_cast<int>(index);
        const float left =
            inRows ? margin + static_cast<float>(at % perRow) * (buttonWidth + gap)
                   : width - margin - buttonWidth - static_cast<float>(at / perColumn) * (buttonWidth + gap);
        const float top = inRows ? rowsTop + static_cast<float>(at / perRow) * (buttonHeight + gap)
                                 : margin + static_cast<float>(at % perColumn) * (buttonHeight + gap);
        const PixelRect box{left, top, left + buttonWidth, top + buttonHeight};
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

    // The lines wrap in the room the buttons leave at their left, or above
    // them.
    float buttonsLeft = width - margin;
    for (const PlacedTouchButton& placed : layout.buttons) buttonsLeft = std::min(buttonsLeft, placed.box.left);
    const float room = inRows ? width - 2.0f * margin : buttonsLeft - gap - margin;
    const float bottom = inRows ? rowsTop - gap : height - margin;
    float top = margin;
    bool first = true;
    for (const std::string& status : editorStatusLines(editor, code)) {
        for (const std::string& part : wrapped(status, room, widthOf)) {
            layout.page.texts.push_back(
                pageLine(part, margin, top, line, widthOf, first ? TextStyle::Heading : TextStyle::Normal));
            top += line;
        }
        first = false;
    }
    std::vector<std::string> keys;
    for (const std::string& keysLine : keysLines()) {
        for (const std::string& part : wrapped(keysLine, room, widthOf)) keys.push_back(part);
    }
    float keysTop = bottom - static_cast<float>(keys.size()) * line;
    for (const std::string& part : keys) {
        layout.page.texts.push_back(pageLine(part, margin, keysTop, line, widthOf, TextStyle::Dim));
        keysTop += line;
    }
    return layout;
}

std::optional<Action> editorButtonAt(const EditorPage& layout, float x, float y) {
    return buttonAt(layout.buttons, x, y);
}
