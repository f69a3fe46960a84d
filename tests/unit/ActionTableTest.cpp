/*
 * Checks the input tables and the router that dispatches keys and pad presses. The table tests
 * hold keyBindings, padBindings and controlsRows against each other, against the designed keys,
 * against the README's Controls section and against the command-line usage text. The router tests
 * feed key edges or pad requests into an ActionRouter wrapped around RecordingTarget, a fake that
 * plays the help and a board-list overlay. They then compare the recorded strings with the
 * expected sequence: "game N" for a performed action, "list N" for one an overlay took, and
 * "close" when an overlay closes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "input/ActionRouter.h"
#include "input/ActionTable.h"
#include "input/KeyCodes.h"

namespace {

// Builds each Action by casting every int from 0 through lastAction, so it covers the whole enum
// only while its values run contiguously from zero with lastAction last.
std::vector<Action> everyAction() {
    std::vector<Action> actions;
    for (int value = 0; value <= static_cast<int>(lastAction); ++value) actions.push_back(static_cast<Action>(value));
    return actions;
}

// listed counts each action's rows, and operator[] yields 0 for an action with no row, so a
// missing row and a repeated row both fail the equality. TurnView, the drag, is skipped only in
// the key check.
TEST(ActionTable, EveryActionIsListedOnceAndEveryActionButTheDragHasAKey) {
    std::map<Action, int> listed;
    for (const ControlsRow& row : controlsRows()) {
        ++listed[row.action];
        EXPECT_FALSE(row.inputs.empty()) << row.description;
        EXPECT_FALSE(row.description.empty()) << row.inputs;
    }
    for (const Action action : everyAction()) {
        EXPECT_EQ(listed[action], 1) << "action " << static_cast<int>(action);
        if (action == Action::TurnView) continue;
        bool bound = false;
        for (const KeyBinding& binding : keyBindings()) bound = bound || binding.action == action;
        EXPECT_TRUE(bound) << "no key asks for action " << static_cast<int>(action);
    }
}

// Each key may appear in one binding only and must not be a modifier. It must resolve through
// actionForKey to its action on its own edge and to nothing on the opposite edge, so no key acts
// on both press and release.
TEST(ActionTable, NoKeyIsBoundTwice) {
    std::set<int> seen;
    for (const KeyBinding& binding : keyBindings()) {
        EXPECT_TRUE(seen.insert(binding.key).second) << keyName(binding.key) << " is bound twice";
        EXPECT_FALSE(keys::isModifier(binding.key)) << keyName(binding.key);
        EXPECT_EQ(actionForKey(binding.key, binding.edge), binding.action);
        const KeyEdge other = binding.edge == KeyEdge::Press ? KeyEdge::Release : KeyEdge::Press;
        EXPECT_FALSE(actionForKey(binding.key, other)) << keyName(binding.key);
    }
}

TEST(ActionTable, TheDesignsKeysKeepTheirActionsAndEdges) {
    // Rolls and Escape act on press, while F3, F4 and F9 act on release; both the arrow and the
    // letter key of each roll must stay bound.
    const std::vector<std::pair<std::pair<int, KeyEdge>, Action>> designed = {
        {{keys::Left, KeyEdge::Press}, Action::RollLeft},   {{keys::A, KeyEdge::Press}, Action::RollLeft},
        {{keys::Right, KeyEdge::Press}, Action::RollRight}, {{keys::D, KeyEdge::Press}, Action::RollRight},
        {{keys::Up, KeyEdge::Press}, Action::RollUp},       {{keys::W, KeyEdge::Press}, Action::RollUp},
        {{keys::Down, KeyEdge::Press}, Action::RollDown},   {{keys::S, KeyEdge::Press}, Action::RollDown},
        {{keys::F3, KeyEdge::Release}, Action::Wireframe},  {{keys::F4, KeyEdge::Release}, Action::Filtering},
        {{keys::F9, KeyEdge::Release}, Action::Blending},   {{keys::Escape, KeyEdge::Press}, Action::Quit},
    };
    for (const auto& [key, action] : designed) {
        EXPECT_EQ(actionForKey(key.first, key.second), action) << keyName(key.first);
    }
}

// The README's controls are this table, made from the bindings: when it
// fails, paste what it prints.
TEST(ActionTable, ReadmeControlsTableIsTheTable) {
    // TUMBLEFORD_SOURCE_DIR is a string-literal macro, pasted before the file name to form the
    // README path.
    std::ifstream readme(TUMBLEFORD_SOURCE_DIR "/README.md");
    ASSERT_TRUE(readme) << "README.md not found";
    std::string line;
    std::string table;
    bool inControls = false;
    while (std::getline(readme, line)) {
        // Every level-two heading resets inControls, so only lines between "## Controls" and the
        // next such heading are considered.
        if (line.rfind("## ", 0) == 0) inControls = line == "## Controls";
        if (!inControls) continue;
        // The table begins at the row starting "| Keys |" and takes each following line that
        // starts with "|". The first other line after it ends the scan, so text after the table is
        // ignored.
        if (line.rfind("| Keys |", 0) == 0 || (!table.empty() && line.rfind("|", 0) == 0)) {
            table += line + "\n";
        } else if (!table.empty()) {
            break;
        }
    }
    EXPECT_EQ(table, controlsMarkdown()) << "README's controls table should read:\n" << controlsMarkdown();
}

// Descriptions are compared after plainText because the usage text must carry no Markdown, which
// the final check confirms by finding no backtick anywhere in it.
TEST(ActionTable, HelpTextNamesEveryInput) {
    const std::string usage = commandLineUsage();
    for (const ControlsRow& row : controlsRows()) {
        EXPECT_NE(usage.find(row.inputs), std::string::npos) << row.inputs;
        EXPECT_NE(usage.find(plainText(row.description)), std::string::npos) << row.description;
    }
    EXPECT_EQ(usage.find('`'), std::string::npos);
}

TEST(ActionTable, EachPadButtonAsksForOneActionOfTheGameAndAtMostOneOfAnOverlay) {
    std::map<std::pair<PadButton, bool>, int> bound;
    // bound counts bindings per pair of button and overlay flag. Every count must be one, so a
    // button has at most one game meaning and one overlay meaning.
    for (const PadBinding& binding : padBindings()) ++bound[{binding.button, binding.inOverlay}];
    for (const auto& [button, count] : bound) EXPECT_EQ(count, 1) << padButtonName(button.first);
    for (const PadBinding& binding : padBindings()) {
        if (!binding.inOverlay) continue;
        // An overlay meaning is allowed only on a button that also has a game meaning.
        EXPECT_TRUE(bound.count({binding.button, false})) << padButtonName(binding.button);
    }
    // Every action but the render aids, full screen, the display and the
    // editor's (made with a pointer) has a pad input.
    for (const ControlsRow& row : controlsRows()) {
        const bool deskOnly = row.action == Action::Wireframe || row.action == Action::Filtering ||
                              row.action == Action::Blending || row.action == Action::FullScreen ||
                              row.action == Action::Display || row.action == Action::Mute ||
                              row.action == Action::Edit || row.inEditor;
        // Equality checks both directions: a desk-only row with a pad input fails, and so does any
        // other row without one.
        EXPECT_EQ(row.pad.empty(), deskOnly) << row.description;
    }
}

// Records what reaches the game and plays an overlay that takes the arrows,
// Choose, Boards and Escape and leaves the rest to the game, as the board
// list does.
enum class Shown { Nothing, Help, Boards };

// A fake whose overlay field is its only state. perform opens Help or Boards, while closeHelp and
// the closing actions reset the field to Nothing, and each call that reaches the fake appends one
// string to events for the cases to compare.
class RecordingTarget : public ActionTarget {
public:
    bool overlayOpen() const override { return overlay != Shown::Nothing; }
    bool helpOnTop() const override { return overlay == Shown::Help; }
    void closeHelp() override {
        overlay = Shown::Nothing;
        events.push_back("close");
    }
    // Claims the list's keys and logs them as "list N", closes on Boards or Quit, and returns
    // false for any other action so that it goes on to the game.
    bool overlayTakes(Action action) override {
        switch (action) {
            case Action::RollDown:
            case Action::Choose:
            case Action::RollLeft:
            case Action::Undo:
            case Action::Restart:
                events.push_back("list " + std::to_string(static_cast<int>(action)));
                return true;
            case Action::Boards:
            case Action::Quit:
                overlay = Shown::Nothing;
                events.push_back("close");
                return true;
            default:
                return false;
        }
    }
    void perform(Action action) override {
        events.push_back("game " + std::to_string(static_cast<int>(action)));
        if (action == Action::Help) overlay = Shown::Help;
        if (action == Action::Boards) overlay = Shown::Boards;
    }

    Shown overlay = Shown::Nothing;
    std::vector<std::string> events;
};

std::string game(Action action) {
    return "game " + std::to_string(static_cast<int>(action));
}

std::string list(Action action) {
    return "list " + std::to_string(static_cast<int>(action));
}

struct RouterCase {
    const char* name;
    std::vector<std::pair<int, KeyEdge>> keys;
    std::vector<std::string> events;
};

TEST(ActionRouter, SendsEachKeyWhereItBelongs) {
    constexpr KeyEdge press = KeyEdge::Press;
    constexpr KeyEdge release = KeyEdge::Release;
    // Worked case, the help: F1's press performs Help and its release does nothing. F4's press
    // closes the help and is spent, so F4's release, where Filtering is bound, yields nothing, and
    // A then rolls left.
    const RouterCase cases[] = {
        {"rolls and the render aids on their edges",
         {{keys::A, press}, {keys::A, release}, {keys::F4, press}, {keys::F4, release}},
         {game(Action::RollLeft), game(Action::Filtering)}},
        {"unbound keys do nothing", {{keys::LeftShift, press}, {48, press}, {48, release}}, {}},
        {"F11 and Alt+Enter ask for full screen, over the board list too; plain Enter still chooses",
         {{keys::F11, press},
          {keys::F11, release},
          {keys::AltEnter, press},
          {keys::AltEnter, release},
          {keys::Enter, press},
          {keys::B, press},
          {keys::F11, press},
          {keys::Enter, press}},
         {game(Action::FullScreen), game(Action::FullScreen), game(Action::Choose), game(Action::Boards),
          game(Action::FullScreen), list(Action::Choose)}},
        {"? opens the help, typed with Shift and the key under it",
         {{keys::LeftShift, press}, {47, press}, {keys::QuestionMark, press}, {47, release}},
         {game(Action::Help)}},
        {"any key closes the help and is spent, its release too",
         {{keys::F1, press}, {keys::F1, release}, {keys::F4, press}, {keys::F4, release}, {keys::A, press}},
         {game(Action::Help), "close", game(Action::RollLeft)}},
        {"the key that closes the help does not open it again by the ? it types",
         {{keys::QuestionMark, press},
          {keys::LeftShift, press},
          {47, press},
          {keys::QuestionMark, press},
          {47, release},
          {keys::LeftShift, release}},
         {game(Action::Help), "close"}},
        {"a lone Shift leaves the help open",
         {{keys::F1, press}, {keys::LeftShift, press}, {keys::Escape, press}},
         {game(Action::Help), "close"}},
        {"Escape closes the help without quitting, then quits",
         {{keys::F1, press}, {keys::Escape, press}, {keys::Escape, release}, {keys::Escape, press}},
         {game(Action::Help), "close", game(Action::Quit)}},
        {"the board list takes its keys and Escape closes it without quitting",
         {{keys::B, press}, {keys::Down, press}, {keys::Enter, press}, {keys::Escape, press}},
         {game(Action::Boards), list(Action::RollDown), list(Action::Choose), "close"}},
        {"B closes the board list",
         {{keys::B, press}, {keys::B, press}, {keys::Left, press}},
         {game(Action::Boards), "close", game(Action::RollLeft)}},
        {"what the board list does not take goes on to the game",
         {{keys::B, press},
          {keys::R, press},
          {keys::Z, press},
          {keys::M, press},
          {keys::H, press},
          {keys::F9, release}},
         {game(Action::Boards), list(Action::Restart), list(Action::Undo), game(Action::Mute), game(Action::Display),
          game(Action::Blending)}},
    };
    // A fresh target and router for each case keep overlay state and spent keys from carrying over
    // between cases.
    for (const RouterCase& routerCase : cases) {
        RecordingTarget target;
        ActionRouter router(target);
        for (const auto& [key, edge] : routerCase.keys) router.onKey(key, edge);
        EXPECT_EQ(target.events, routerCase.events) << routerCase.name;
    }
}

// A pad's button or a gesture asks the game for one action and an open
// overlay for another; any press closes the help and is spent doing so.
TEST(ActionRouter, SendsEachPadPressWhereItBelongs) {
    struct PadCase {
        const char* name;
        Shown open;
        std::vector<PadButton> presses;
        std::vector<std::string> events;
    };
    // In the board-list case the first B closes the list through overlayTakes, so the second B
    // reaches the game as Undo. In the first case Guide adds no event, so five presses yield four.
    const PadCase cases[] = {
        {"the game's own meanings",
         Shown::Nothing,
         {PadButton::DpadLeft, PadButton::A, PadButton::B, PadButton::Y, PadButton::Guide},
         {game(Action::RollLeft), game(Action::Hint), game(Action::Undo), game(Action::Restart)}},
        {"in the board list the d-pad moves, A chooses and B closes",
         Shown::Boards,
         {PadButton::DpadDown, PadButton::A, PadButton::B, PadButton::B},
         {list(Action::RollDown), list(Action::Choose), "close", game(Action::Undo)}},
        {"any button closes the help and does nothing else",
         Shown::Help,
         {PadButton::DpadLeft, PadButton::X, PadButton::X},
         {"close", game(Action::Help), "close"}},
        {"Back opens and closes the board list",
         Shown::Nothing,
         {PadButton::Back, PadButton::Back, PadButton::LeftBumper},
         {game(Action::Boards), "close", game(Action::PreviousBoard)}},
    };
    for (const PadCase& padCase : cases) {
        RecordingTarget target;
        // The overlay starts open without any press, so the first button already meets it.
        target.overlay = padCase.open;
        ActionRouter router(target);
        for (const PadButton button : padCase.presses) router.onRequest(requestForPadButton(button));
        EXPECT_EQ(target.events, padCase.events) << padCase.name;
    }
}

// The game also polls Escape: held after its press closed an overlay, it
// must not end the game; released and pressed again, it does.
TEST(ActionRouter, EscapeThatClosedAnOverlayIsSpentUntilReleased) {
    // Runs once with the help and once with the board list, since the fake closes each through a
    // different path: closeHelp or overlayTakes.
    for (const int opener : {keys::F1, keys::B}) {
        RecordingTarget target;
        ActionRouter router(target);
        router.onKey(opener, KeyEdge::Press);
        router.onKey(opener, KeyEdge::Release);
        EXPECT_FALSE(router.spent(keys::Escape));
        router.onKey(keys::Escape, KeyEdge::Press);
        EXPECT_EQ(target.overlay, Shown::Nothing) << keyName(opener);
        EXPECT_TRUE(router.spent(keys::Escape)) << keyName(opener);
        router.onKey(keys::Escape, KeyEdge::Release);
        EXPECT_FALSE(router.spent(keys::Escape)) << keyName(opener);
    }
}

}  // namespace
