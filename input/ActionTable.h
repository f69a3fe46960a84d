#pragma once
// The one table of actions: which key, pad button or on-screen button asks
// for which action, and how the controls are described to the player. The
// game's key, pad and touch handling, the help screen, --help and the
// README's controls table (a test compares them) are all made from it, so
// that they cannot disagree.
// Keys are the platform layer's codes (input/KeyCodes.h). No GL, no GLFW.

#include <optional>
#include <string>
#include <vector>

#include "input/Action.h"
#include "input/PadState.h"

// The design's render aids act when their key is released, everything else
// when it is pressed.
enum class KeyEdge { Press, Release };

struct KeyBinding {
    int key;
    KeyEdge edge;
    Action action;
};

// Every binding, in the order the controls list them; a key and edge pair
// appears at most once.
const std::vector<KeyBinding>& keyBindings();
std::optional<Action> actionForKey(int key, KeyEdge edge);

// How a key is named to the player: "Left arrow", "Page Down", "F1", "?".
std::string keyName(int key);

// A pad button asks the game for one action and may ask an open overlay for
// another, marked inOverlay: A hints in the game and chooses in the board
// list, B undoes in the game and closes an overlay.
struct PadBinding {
    PadButton button;
    Action action;
    bool inOverlay = false;
};

// Every pad binding; the sticks are read as the d-pad and as a turn
// (input/PadReader.h), not bound here.
const std::vector<PadBinding>& padBindings();
// What a press of a device's button or a gesture asks for: of the game, and
// of an open overlay, which is offered inOverlay first, then inGame, and
// lets what it does not take go on to the game.
struct ActionRequest {
    std::optional<Action> inGame;
    std::optional<Action> inOverlay;
};
ActionRequest requestForPadButton(PadButton button);
// "A", "LB", "D-pad left", "Right stick click".
std::string padButtonName(PadButton button);

// The buttons drawn on the screen for touch, in their order, and what each
// is labelled.
struct TouchButton {
    Action action;
    const char* label;
};
const std::vector<TouchButton>& touchButtons();
// The editor's buttons, drawn while it is open, for the mouse and touch
// alike: the six tiles to paint with, then what becomes of the board.
const std::vector<TouchButton>& editorButtons();
// The tile type a Paint action paints (SquareType's code); none for any
// other action.
std::optional<int> paintedType(Action action);

// One line of the controls: the inputs that ask for an action, and what it
// does. Descriptions may quote the display's own text between backquotes.
// An input a device lacks for the action is empty.
struct ControlsRow {
    Action action;
    std::string inputs;  // keys, or the mouse
    std::string touch;
    std::string pad;
    std::string brief;  // plain words, for the help screen
    std::string description;
    std::string padBrief;   // the pad's buttons only (its stick when it has none), for the help screen
    bool inEditor = false;  // acts only in the editor, which lists it
};

// One row per action, every action once, in the table's order.
std::vector<ControlsRow> controlsRows();
// The description without its backquotes, for plain text.
std::string plainText(const std::string& description);

// The README's controls table, in Markdown, ending with a line feed.
std::string controlsMarkdown();
// The keys for --help: one indented line per action, inputs then what it does.
std::string controlsPlainText();
