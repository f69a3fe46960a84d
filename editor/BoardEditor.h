#pragma once
// The editor as the player drives it, apart from any window: the board
// being edited (BoardEdit), the tile the mouse paints with, the board's
// name, the cell the view is centred on, the pointer's stroke, the name
// being typed, and whether the board is being tried. The game's shell hands
// it actions, the pointer's cell and buttons once a frame and typed
// characters; it asks the shell, through its outcomes, for what needs the
// game (playing the board, saving it, the clipboard).
//
// While the board is tried the editor takes only Edit and Quit, which ask
// for the edit back unchanged; everything else is the game's. While editing it
// takes every action that would act on a board (the rolls move the view a
// cell), and leaves the help, the view, the display, sound, full screen and
// the render aids to the game.

#include <cstdint>
#include <optional>
#include <string>

#include "board/BoardLayout.h"
#include "editor/BoardEdit.h"
#include "input/Action.h"

class BoardEditor {
public:
    enum class Mode { Editing, Trying };
    // What the shell is asked to do after an action.
    enum class Request { None, Play, BackToEdit, Leave, Save, CopyCode };
    struct Outcome {
        bool taken = false;
        Request request = Request::None;
    };

    // name: what the board is saved as until the player renames it.
    BoardEditor(const BoardLayout& board, std::string name, GridCell viewCentre);

    Mode mode() const { return currentMode; }
    const BoardLayout& board() const { return edit.board(); }
    const EditVerdict& verdict() { return edit.verdict(); }
    const std::string& name() const { return boardName; }
    int paintType() const { return chosenType; }
    GridCell viewCentre() const { return centre; }
    // Changes with every change to the board, so the shell knows to show it.
    std::uint64_t boardRevision() const { return edit.revision(); }

    Outcome onAction(Action action);
    // The shell's word that the board is being tried, or edited again: it
    // may have to let a roll finish first.
    void setMode(Mode mode) { currentMode = mode; }

    // The pointer once a frame: the cell under it (none off the board's
    // grid or above the horizon) and its buttons. The left button paints
    // with the chosen tile and the right one erases, each held button a
    // stroke over every cell it crosses; the left button with Shift turns
    // the view instead (the shell lets the camera have it) and paints
    // nothing. A stroke ends when its button is let go.
    void onPointer(std::optional<GridCell> cell, bool leftDown, bool rightDown, bool shiftDown);
    // A tap on the board (touch): one paint of the chosen tile.
    void onTap(GridCell cell);
    // Whether the camera may turn with the left button now.
    bool pointerTurnsView(bool leftDown, bool shiftDown) const;

    // Typing the name: F2 (RenameBoard) starts it; letters, digits, space,
    // '-' and '_' are typed; Backspace takes one back, Enter keeps the
    // name, Escape keeps the old one. Every key is the name's while typing.
    bool typingName() const { return typedName.has_value(); }
    const std::string& nameBeingTyped() const;
    void onCharacter(unsigned int codepoint);
    void onNameKey(int key);

    // The shell's word that the board as it stands is saved: leaving then
    // asks nothing. Until then, the first Edit or Quit that would leave a
    // changed board only says so; the next one leaves.
    void markSaved() { savedRevision = edit.revision(); }
    bool unsaved() const { return edit.revision() != savedRevision; }

    // The shell's word on the last request, shown until the next edit.
    void setNotice(std::string text) { noticeText = std::move(text); }
    const std::string& notice() const { return noticeText; }

    static constexpr std::size_t longestName = 40;

private:
    void changed();
    void moveViewCentre(int dx, int dz);

    BoardEdit edit;
    Mode currentMode = Mode::Editing;
    int chosenType;
    std::string boardName;
    std::optional<std::string> typedName;
    GridCell centre;
    std::uint64_t savedRevision = 0;
    bool leaveWarned = false;
    std::string noticeText;
    // The button whose stroke is open, if any.
    enum class Stroke { None, Paint, Erase, Turn };
    Stroke stroke = Stroke::None;
};
