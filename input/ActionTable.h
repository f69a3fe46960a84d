#pragma once
// The one table of actions: which key asks for which action, and how the
// controls are described to the player. The game's key handling, the help
// screen, --help and the README's controls table (a test compares them) are
// all made from it, so that they cannot disagree.
// Keys are the platform layer's codes (input/KeyCodes.h). No GL, no GLFW.

#include <optional>
#include <string>
#include <vector>

#include "input/Action.h"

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

// One line of the controls: the inputs that ask for an action, and what it
// does. Descriptions may quote the display's own text between backquotes.
struct ControlsRow {
    Action action;
    std::string inputs;
    std::string brief;  // plain words, for the help screen
    std::string description;
};

// One row per action, every action once, in the table's order.
std::vector<ControlsRow> controlsRows();
// The description without its backquotes, for plain text.
std::string plainText(const std::string& description);

// The README's controls table, in Markdown, ending with a line feed.
std::string controlsMarkdown();
// The keys for --help: one indented line per action, inputs then what it does.
std::string controlsPlainText();
