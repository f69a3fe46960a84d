/*
 * Turns the shell's actions, pointer frames, taps and typed keys into edits of the BoardEdit it
 * holds and into requests back to the shell. Pointer frames open and close strokes by which button
 * is held, and a paint or erase stroke becomes one undo step when its button is let go or an undo
 * comes. Every step made or taken back goes through changed(), which clears the notice and the
 * leave warning. unsaved() compares the edit's revision with the one noted at construction or by
 * markSaved().
 */
#include "editor/BoardEditor.h"

#include <algorithm>
#include <utility>

#include "input/ActionTable.h"
#include "input/KeyCodes.h"

// savedRevision starts at the fresh edit's revision, so a board just opened counts as saved.
BoardEditor::BoardEditor(const BoardLayout& board, std::string name, GridCell viewCentre)
    : edit(board),
      chosenType(SquareType::Stone),
      boardName(std::move(name)),
      centre(viewCentre),
      savedRevision(edit.revision()) {
}

// A step made or taken back: the last notice and the warning on leaving are
// about a board that is no more.
void BoardEditor::changed() {
    noticeText.clear();
    leaveWarned = false;
}

void BoardEditor::moveViewCentre(int dx, int dz) {
    // Clamped to the grid: with the centre at x = 0, RollLeft leaves it at 0.
    centre.x = std::clamp(centre.x + dx, 0, gridSize - 1);
    centre.z = std::clamp(centre.z + dz, 0, gridSize - 1);
}

BoardEditor::Outcome BoardEditor::onAction(Action action) {
    if (currentMode == Mode::Trying) {
        // Every other action is handed back untaken, for the game.
        if (action != Action::Edit && action != Action::Quit) return {};
        return {true, Request::BackToEdit};
    }
    // An action that names a tile type only chooses it; nothing is painted.
    if (const std::optional<int> type = paintedType(action)) {
        chosenType = *type;
        return {true, Request::None};
    }
    switch (action) {
        case Action::RollLeft:
            moveViewCentre(-1, 0);
            return {true, Request::None};
        case Action::RollRight:
            moveViewCentre(1, 0);
            return {true, Request::None};
        case Action::RollUp:
            moveViewCentre(0, -1);
            return {true, Request::None};
        case Action::RollDown:
            moveViewCentre(0, 1);
            return {true, Request::None};
        case Action::Undo:
            // An open paint or erase stroke is ended first so that the undo takes it back whole. A
            // turn has no edit stroke to end.
            if (stroke == Stroke::Paint || stroke == Stroke::Erase) edit.endStroke();
            stroke = Stroke::None;
            if (edit.undo()) changed();
            return {true, Request::None};
        case Action::PlayEdit:
            if (!board().hasStart) {
                noticeText = "No start to play from";
                return {true, Request::None};
            }
            return {true, Request::Play};
        case Action::SaveBoard:
            return {true, Request::Save};
        case Action::CopyCode:
            return {true, Request::CopyCode};
        case Action::RenameBoard:
            // Starts from the current name; pressing it again mid-rename starts over.
            typedName = boardName;
            return {true, Request::None};
        case Action::Edit:
        case Action::Quit:
            // leaveWarned stays set until the next step, so a second leave goes through unless an
            // edit came in between.
            if (unsaved() && !leaveWarned) {
                leaveWarned = true;
                noticeText = "Not saved: Ctrl+S saves it, E again leaves without saving";
                return {true, Request::None};
            }
            return {true, Request::Leave};
        case Action::Restart:
        case Action::Hint:
        case Action::Continue:
        case Action::NextBoard:
        case Action::PreviousBoard:
        case Action::Boards:
        case Action::Choose:
            // A board of the list would leave the edit behind unasked.
            return {true, Request::None};
        default:
            return {};
    }
}

bool BoardEditor::pointerTurnsView(bool leftDown, bool shiftDown) const {
    if (currentMode == Mode::Trying) return true;
    // Shift turns the view only when a press begins a stroke: a paint stroke that picks up Shift
    // keeps painting.
    return leftDown && (stroke == Stroke::Turn || (stroke == Stroke::None && shiftDown));
}

void BoardEditor::onPointer(std::optional<GridCell> cell, bool leftDown, bool rightDown, bool shiftDown) {
    if (currentMode == Mode::Trying) return;
    // Paint and turn strokes hang on the left button, erase on the right. A stroke whose button is
    // up ends here, and a new one may open below in the same frame.
    const bool strokeButtonDown = (stroke == Stroke::Paint || stroke == Stroke::Turn) ? leftDown : rightDown;
    if (stroke != Stroke::None && !strokeButtonDown) {
        // A turn stroke made no edit, so only paint and erase strokes are ended on the edit.
        if (stroke != Stroke::Turn && edit.endStroke()) changed();
        stroke = Stroke::None;
    }
    if (stroke == Stroke::None) {
        // Left with Shift comes first, then left alone, then right: both buttons down paint.
        if (leftDown && shiftDown) {
            stroke = Stroke::Turn;
        } else if (leftDown) {
            stroke = Stroke::Paint;
            edit.beginStroke(chosenType);
        } else if (rightDown) {
            stroke = Stroke::Erase;
            edit.beginStroke(SquareType::Empty);
        }
    }
    // Shown as it is drawn; the undo step is still the whole stroke.
    if ((stroke == Stroke::Paint || stroke == Stroke::Erase) && cell) edit.strokeTo(*cell);
}

void BoardEditor::onTap(GridCell cell) {
    if (currentMode == Mode::Trying) return;
    if (edit.paint(cell, chosenType)) changed();
}

const std::string& BoardEditor::nameBeingTyped() const {
    return typedName ? *typedName : boardName;
}

void BoardEditor::onCharacter(unsigned int codepoint) {
    // Characters count only while a name is typed; once it holds longestName (40), more are
    // dropped.
    if (!typedName || typedName->size() >= longestName) return;
    const bool allowed = (codepoint >= 'a' && codepoint <= 'z') || (codepoint >= 'A' && codepoint <= 'Z') ||
                         (codepoint >= '0' && codepoint <= '9') || codepoint == ' ' || codepoint == '-' ||
                         codepoint == '_';
    if (allowed) typedName->push_back(static_cast<char>(codepoint));
}

void BoardEditor::onNameKey(int key) {
    if (!typedName) return;
    if (key == keys::Backspace && !typedName->empty()) typedName->pop_back();
    if (key == keys::Escape) typedName.reset();
    // After Escape the optional is empty, and this return keeps the Enter branch from reading it.
    if (key != keys::Enter && key != keys::KeypadEnter) return;
    // Blanks at either end would make names that look alike.
    const std::size_t first = typedName->find_first_not_of(' ');
    // A name of blanks only keeps the old name. Otherwise "  ab " gives first 2 and last 3, so
    // "ab".
    if (first != std::string::npos) {
        boardName = typedName->substr(first, typedName->find_last_not_of(' ') - first + 1);
        noticeText.clear();
    }
    typedName.reset();
}
