/*
 * Holds the game's one table of inputs: the key and pad bindings, the on-screen touch and editor
 * buttons, and a text for every action. From these it derives the lookups input handling needs
 * (actionForKey, requestForPadButton, paintedType) and the controls listing as rows, as Markdown
 * and as aligned plain text. Each listing row is assembled from an action's text plus whatever
 * bindings and buttons name the same action, so a new binding shows up in the listing without
 * editing the texts. The binding and button lists are built once on first use and returned by
 * reference.
 */
#include "input/ActionTable.h"

#include <algorithm>

#include "board/GridCell.h"
#include "input/KeyCodes.h"

namespace {

// What each action does, in the order the controls list them; the keys come
// from the bindings, except for the inputs that are no key.
struct ActionText {
    // The action a row documents; controlsRows emits rows in this array's order.
    Action action;
    // A few words, for the help screen, where every row must fit.
    const char* brief;
    // The full sentence; it may hold backquotes, which controlsMarkdown keeps and
    // controlsPlainText strips through plainText.
    const char* description;
    // Set for an action no key asks for.
    const char* otherInput;
    // The gesture that asks for it on a touch screen, if any; the on-screen
    // buttons come from touchButtons().
    const char* touchGesture = nullptr;
    // The sticks' share in the pad's way to ask for it, if any.
    const char* padStick = nullptr;
    // True for the editor's own actions; touchInputs then leaves the " (in the editor)" note off
    // their editor buttons.
    bool inEditor = false;
};

// Aggregate initialisation fills fields in order, so a row of four values leaves touchGesture and
// padStick null and inEditor false. Each of the 33 actions has exactly one row, in the order shown
// rather than the enum's (Hint before Continue, Help after RenameBoard). Only TurnView sets
// otherInput, since no key asks for it.
const ActionText actionTexts[] = {
    {Action::RollLeft, "roll left", "roll left (towards lower x)", nullptr, "swipe left", "left stick left"},
    {Action::RollRight, "roll right", "roll right", nullptr, "swipe right", "left stick right"},
    {Action::RollUp, "roll up (away)", "roll up (towards lower z)", nullptr, "swipe up", "left stick up"},
    {Action::RollDown, "roll down (nearer)", "roll down", nullptr, "swipe down", "left stick down"},
    {Action::Undo, "undo a roll, or R right after it",
     "undo the last roll on this board (also one that ended on fire or in water); right after R, bring back the "
     "attempt R cleared; in the editor, the last edit (Ctrl+Z too)",
     nullptr},
    {Action::Restart, "restart the board", "restart the board: the block back on the start, in wood, no moves",
     nullptr},
    {Action::Hint, "hint: the next roll",
     "hint: the next roll of a shortest solution from where the block stands, until the next move", nullptr},
    {Action::Continue, "the first board not completed",
     "continue at the first board not yet completed (passing over boards that cannot be played)", nullptr},
    {Action::NextBoard, "next board reached",
     "the next board among those already reached (a board that cannot be played, once reached, opens the one after "
     "it)",
     nullptr},
    {Action::PreviousBoard, "previous board reached", "the previous board among those already reached", nullptr},
    {Action::Boards, "the board list",
     "the board list: every board with its best and par; the arrows choose (any completed board, the first not "
     "completed and the two after it)",
     nullptr},
    {Action::Choose, "go to the board chosen in the list", "go to the board chosen in the board list", nullptr,
     "tap (in the board list)"},
    {Action::Edit, "edit this board",
     "the editor: edit the board being played (the mouse paints with the left button and erases with the right, "
     "Shift with the left drag turns the view, the arrows move the view); again, or Escape, leaves it; while trying "
     "the edited board, back to the edit",
     nullptr},
    {Action::PlayEdit, "play", "in the editor: play the board from its start, with undo, hints and messages", nullptr,
     nullptr, nullptr, true},
    {Action::PaintStone, "stone", "in the editor: paint stone", nullptr, nullptr, nullptr, true},
    {Action::PaintFire, "fire", "in the editor: paint fire", nullptr, nullptr, nullptr, true},
    {Action::PaintWater, "water", "in the editor: paint water", nullptr, nullptr, nullptr, true},
    {Action::PaintChange, "change", "in the editor: paint change (glass)", nullptr, nullptr, nullptr, true},
    {Action::PaintStart, "start", "in the editor: paint the start (one per board: it moves)", nullptr, nullptr, nullptr,
     true},
    {Action::PaintGoal, "goal", "in the editor: paint the goal (one per board: it moves)", nullptr, nullptr, nullptr,
     true},
    {Action::SaveBoard, "save", "in the editor: save the board to your boards under its name", nullptr, nullptr,
     nullptr, true},
    {Action::CopyCode, "copy the code",
     "in the editor: copy the board's code (in the browser, the page's address with it) to the clipboard", nullptr,
     nullptr, nullptr, true},
    {Action::RenameBoard, "name", "in the editor: type the board's name (Enter keeps it, Escape does not)", nullptr,
     nullptr, nullptr, true},
    {Action::Help, "this help", "help: the keys, buttons and tiles (any key, pad button or tap closes it)", nullptr},
    {Action::CameraReset, "turn the view back", "turn the view back to the unturned one, over 0.2 s", nullptr},
    {Action::TurnView, "turn the view", "turn the view about the block (up to 40 degrees each way)",
     "Left mouse button, drag sideways", "two-finger drag sideways", "right stick sideways"},
    {Action::Display, "show or hide the display", "show or hide the display (board, moves, par, best, messages)",
     nullptr},
    {Action::FullScreen, "full screen or window",
     "full screen on the main monitor, or back to the window as it was (in the browser: the page's full screen)",
     nullptr},
    {Action::Mute, "sound off or on", "mute or unmute the sound (the display says `Sound off (M)` while muted)",
     nullptr},
    {Action::Wireframe, "wireframe", "wireframe on/off", nullptr},
    {Action::Filtering, "texture filtering",
     "linear/nearest texture filtering on the last texture drawn (the texture of the board's last tile, in grid order)",
     nullptr},
    {Action::Blending, "blending", "blending on/off", nullptr},
    {Action::Quit, "close an overlay, or quit", "close the open overlay (help, board list); with none open, quit",
     nullptr},
};

// The gestures and buttons that ask for an action, joined with "or".
std::string joined(const std::vector<std::string>& names) {
    // Empty names are skipped without a separator: {"", "Undo button"} gives "Undo button", and
    // all-empty input gives an empty string.
    std::string text;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        if (!text.empty()) text += " or ";
        text += name;
    }
    return text;
}

std::string touchInputs(const ActionText& text) {
    // The gesture, or an empty placeholder that joined skips, leads the list.
    std::vector<std::string> names = {text.touchGesture ? text.touchGesture : ""};
    for (const TouchButton& button : touchButtons()) {
        // Example: Undo has no gesture, so its touch column starts as "Undo button".
        if (button.action == text.action) names.push_back(std::string(button.label) + " button");
    }
    for (const TouchButton& button : editorButtons()) {
        const std::string name = std::string(button.label) + " button";
        // The find compares the name before any suffix is added, so a button both lists hold, such
        // as Undo, appears once. Edit, not an editor action, becomes "Leave button (in the
        // editor)"; PlayEdit stays "Play button".
        if (button.action == text.action && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name + (text.inEditor ? "" : " (in the editor)"));
    }
    return joined(names);
}

// The brief form drops the " (in an overlay)" note and names the stick only when no button asks
// for the action. Example: RollLeft gives "D-pad left" brief and "D-pad left or left stick left"
// in full; TurnView gives "right stick sideways" either way.
std::string padInputs(const ActionText& text, bool brief) {
    std::vector<std::string> names;
    for (const PadBinding& binding : padBindings()) {
        if (binding.action != text.action) continue;
        names.push_back(padButtonName(binding.button) + (binding.inOverlay && !brief ? " (in an overlay)" : ""));
    }
    if (!brief || names.empty()) names.push_back(text.padStick ? text.padStick : "");
    return joined(names);
}

std::string joinedKeyNames(Action action) {
    std::string names;
    // onRelease follows the last matching binding; in the shown table an action's bindings share
    // one edge, so Wireframe reads "F3 (on release)" and Undo reads "Z or Backspace".
    bool onRelease = false;
    for (const KeyBinding& binding : keyBindings()) {
        if (binding.action != action) continue;
        if (!names.empty()) names += " or ";
        names += keyName(binding.key);
        onRelease = binding.edge == KeyEdge::Release;
    }
    if (onRelease) names += " (on release)";
    return names;
}

}  // namespace

const std::vector<KeyBinding>& keyBindings() {
    // Function-local static, built once on first call. actionForKey scans it in order, so for a
    // repeated key and edge the first entry would win. Paint keys 2–5 are Digit1 + n, inside
    // keyName's Digit1–Digit6 range. F3, F4 and F9 bind on release, every other key on press.
    static const std::vector<KeyBinding> bindings = {
        {keys::Left, KeyEdge::Press, Action::RollLeft},
        {keys::A, KeyEdge::Press, Action::RollLeft},
        {keys::Right, KeyEdge::Press, Action::RollRight},
        {keys::D, KeyEdge::Press, Action::RollRight},
        {keys::Up, KeyEdge::Press, Action::RollUp},
        {keys::W, KeyEdge::Press, Action::RollUp},
        {keys::Down, KeyEdge::Press, Action::RollDown},
        {keys::S, KeyEdge::Press, Action::RollDown},
        {keys::Z, KeyEdge::Press, Action::Undo},
        {keys::Backspace, KeyEdge::Press, Action::Undo},
        {keys::R, KeyEdge::Press, Action::Restart},
        {keys::T, KeyEdge::Press, Action::Hint},
        {keys::N, KeyEdge::Press, Action::Continue},
        {keys::PageDown, KeyEdge::Press, Action::NextBoard},
        {keys::PageUp, KeyEdge::Press, Action::PreviousBoard},
        {keys::B, KeyEdge::Press, Action::Boards},
        {keys::Enter, KeyEdge::Press, Action::Choose},
        {keys::KeypadEnter, KeyEdge::Press, Action::Choose},
        {keys::E, KeyEdge::Press, Action::Edit},
        {keys::P, KeyEdge::Press, Action::PlayEdit},
        {keys::Digit1, KeyEdge::Press, Action::PaintStone},
        {keys::Digit1 + 1, KeyEdge::Press, Action::PaintFire},
        {keys::Digit1 + 2, KeyEdge::Press, Action::PaintWater},
        {keys::Digit1 + 3, KeyEdge::Press, Action::PaintChange},
        {keys::Digit1 + 4, KeyEdge::Press, Action::PaintStart},
        {keys::Digit6, KeyEdge::Press, Action::PaintGoal},
        {keys::CtrlS, KeyEdge::Press, Action::SaveBoard},
        {keys::CtrlC, KeyEdge::Press, Action::CopyCode},
        {keys::F2, KeyEdge::Press, Action::RenameBoard},
        {keys::F1, KeyEdge::Press, Action::Help},
        {keys::QuestionMark, KeyEdge::Press, Action::Help},
        {keys::Home, KeyEdge::Press, Action::CameraReset},
        {keys::H, KeyEdge::Press, Action::Display},
        {keys::F11, KeyEdge::Press, Action::FullScreen},
        {keys::AltEnter, KeyEdge::Press, Action::FullScreen},
        {keys::M, KeyEdge::Press, Action::Mute},
        {keys::F3, KeyEdge::Release, Action::Wireframe},
        {keys::F4, KeyEdge::Release, Action::Filtering},
        {keys::F9, KeyEdge::Release, Action::Blending},
        {keys::Escape, KeyEdge::Press, Action::Quit},
    };
    return bindings;
}

const std::vector<PadBinding>& padBindings() {
    // A and B each appear twice: the entries marked true give the overlay's action (Choose, Quit)
    // and the others the game's (Hint, Undo). requestForPadButton puts both into one request.
    static const std::vector<PadBinding> bindings = {
        {PadButton::DpadLeft, Action::RollLeft},
        {PadButton::DpadRight, Action::RollRight},
        {PadButton::DpadUp, Action::RollUp},
        {PadButton::DpadDown, Action::RollDown},
        {PadButton::B, Action::Undo},
        {PadButton::Y, Action::Restart},
        {PadButton::A, Action::Hint},
        {PadButton::Start, Action::Continue},
        {PadButton::RightBumper, Action::NextBoard},
        {PadButton::LeftBumper, Action::PreviousBoard},
        {PadButton::Back, Action::Boards},
        {PadButton::A, Action::Choose, true},
        {PadButton::X, Action::Help},
        {PadButton::RightStickClick, Action::CameraReset},
        {PadButton::B, Action::Quit, true},
    };
    return bindings;
}

ActionRequest requestForPadButton(PadButton button) {
    ActionRequest request;
    // Each matching binding fills its slot, a later one overwriting an earlier. Guide and
    // LeftStickClick have no binding, so they yield an empty request, which
    // ActionRouter::onRequest ignores.
    for (const PadBinding& binding : padBindings()) {
        if (binding.button != button) continue;
        (binding.inOverlay ? request.inOverlay : request.inGame) = binding.action;
    }
    return request;
}

std::string padButtonName(PadButton button) {
    switch (button) {
        case PadButton::A:
            return "A";
        case PadButton::B:
            return "B";
        case PadButton::X:
            return "X";
        case PadButton::Y:
            return "Y";
        case PadButton::LeftBumper:
            return "LB";
        case PadButton::RightBumper:
            return "RB";
        case PadButton::Back:
            return "Back";
        case PadButton::Start:
            return "Start";
        case PadButton::Guide:
            return "Guide";
        case PadButton::LeftStickClick:
            return "Left stick click";
        case PadButton::RightStickClick:
            return "Right stick click";
        case PadButton::DpadUp:
            return "D-pad up";
        case PadButton::DpadRight:
            return "D-pad right";
        case PadButton::DpadDown:
            return "D-pad down";
        case PadButton::DpadLeft:
            return "D-pad left";
    }
    // Fallback for any value the switch does not list.
    return "button";
}

const std::vector<TouchButton>& touchButtons() {
    // The on-screen order, which layoutTouchButtons keeps. touchInputs names each as its label
    // plus " button".
    static const std::vector<TouchButton> buttons = {
        {Action::Undo, "Undo"},     {Action::Restart, "Restart"}, {Action::Hint, "Hint"},
        {Action::Boards, "Boards"}, {Action::Help, "Help"},
    };
    return buttons;
}

const std::vector<TouchButton>& editorButtons() {
    // Undo is shared with touchButtons(); Edit's button is labelled Leave.
    static const std::vector<TouchButton> buttons = {
        {Action::PaintStone, "Stone"},   {Action::PaintFire, "Fire"},   {Action::PaintWater, "Water"},
        {Action::PaintChange, "Change"}, {Action::PaintStart, "Start"}, {Action::PaintGoal, "Goal"},
        {Action::PlayEdit, "Play"},      {Action::SaveBoard, "Save"},   {Action::CopyCode, "Code"},
        {Action::Undo, "Undo"},          {Action::Edit, "Leave"},
    };
    return buttons;
}

std::optional<int> paintedType(Action action) {
    // Only the six Paint actions map to a square type; every other action gives nullopt.
    switch (action) {
        case Action::PaintStone:
            return SquareType::Stone;
        case Action::PaintFire:
            return SquareType::Fire;
        case Action::PaintWater:
            return SquareType::Water;
        case Action::PaintChange:
            return SquareType::Change;
        case Action::PaintStart:
            return SquareType::Start;
        case Action::PaintGoal:
            return SquareType::Goal;
        default:
            return std::nullopt;
    }
}

std::optional<Action> actionForKey(int key, KeyEdge edge) {
    // Both key and edge must match, so a press of F3 finds nothing and only its release maps to
    // Wireframe.
    for (const KeyBinding& binding : keyBindings()) {
        if (binding.key == key && binding.edge == edge) return binding.action;
    }
    return std::nullopt;
}

std::string keyName(int key) {
    // Letters, and the digits below, are named by the character whose code the key has.
    if (key >= keys::A && key <= keys::Z) return std::string(1, static_cast<char>(key));
    if (key >= keys::Digit1 && key <= keys::Digit6) return std::string(1, static_cast<char>(key));
    // A chord is named by recursing on the key minus controlChordBase, giving "Ctrl+" plus the
    // plain key's name, as for CtrlS and CtrlC.
    if (keys::isControlChord(key)) return "Ctrl+" + keyName(key - keys::controlChordBase);
    // F1 through F25 are numbered from F1: F1 + 10 gives "F11".
    if (key >= keys::F1 && key < keys::F1 + 25) return "F" + std::to_string(key - keys::F1 + 1);
    switch (key) {
        case keys::Escape:
            return "Escape";
        case keys::Enter:
            return "Enter";
        case keys::KeypadEnter:
            return "keypad Enter";
        case keys::Backspace:
            return "Backspace";
        case keys::Right:
            return "Right arrow";
        case keys::Left:
            return "Left arrow";
        case keys::Down:
            return "Down arrow";
        case keys::Up:
            return "Up arrow";
        case keys::PageUp:
            return "Page Up";
        case keys::PageDown:
            return "Page Down";
        case keys::Home:
            return "Home";
        case keys::QuestionMark:
            return "?";
        case keys::AltEnter:
            return "Alt+Enter";
        default:
            // Any unnamed code is shown as "key" and its number.
            return "key " + std::to_string(key);
    }
}

std::vector<ControlsRow> controlsRows() {
    std::vector<ControlsRow> rows;
    for (const ActionText& text : actionTexts) {
        // The inputs column is otherInput when set, else the joined key names; every action but
        // TurnView has a key binding. The pad column is built twice, in full and brief.
        rows.push_back({text.action, text.otherInput ? text.otherInput : joinedKeyNames(text.action), touchInputs(text),
                        padInputs(text, false), text.brief, text.description, padInputs(text, true), text.inEditor});
    }
    return rows;
}

std::string plainText(const std::string& description) {
    std::string plain = description;
    // Erase-remove drops every backquote: "says `Sound off (M)` while muted" becomes "says Sound
    // off (M) while muted".
    plain.erase(std::remove(plain.begin(), plain.end(), '`'), plain.end());
    return plain;
}

std::string controlsMarkdown() {
    std::string table = "| Keys | Touch | Pad | Action |\n|---|---|---|---|\n";
    for (const ControlsRow& row : controlsRows()) {
        // One line per row, with the backquotes kept for Markdown code spans.
        table += "| " + row.inputs + " | " + row.touch + " | " + row.pad + " | " + row.description + " |\n";
    }
    return table;
}

std::string controlsPlainText() {
    // A first pass finds the widest inputs column so the second can start every description two
    // spaces past it. With width 32 ("Left mouse button, drag sideways"), "Z or Backspace" (14)
    // gets 32 − 14 + 2 = 20 spaces. width is the maximum, so the subtraction never goes negative.
    std::size_t width = 0;
    const std::vector<ControlsRow> rows = controlsRows();
    for (const ControlsRow& row : rows) width = std::max(width, row.inputs.size());
    std::string text;
    for (const ControlsRow& row : rows) {
        text += "  " + row.inputs + std::string(width - row.inputs.size() + 2, ' ') + plainText(row.description) + "\n";
    }
    return text;
}
