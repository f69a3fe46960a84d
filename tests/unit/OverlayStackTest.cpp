// The overlays answering the player's actions: the help closes on anything,
// the board list moves, chooses and closes, the render aids, the display and
// the sound go on to the game, and nothing else reaches the block while an
// overlay is open.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "hud/OverlayStack.h"
#include "progress/BoardsReached.h"

namespace {

// Six boards in all; with 0 and 1 completed, board 5 stays out of reach, so four Rights from board
// 1 go 2, 3, 4 and then stay on 4.
constexpr std::size_t boardCount = 6;

// Boards 0 to 4 choosable (0 and 1 completed), the game on board 1.
BoardMenu menuOnBoard1() {
    BoardsReached reached(boardCount);
    reached.markCompleted(0);
    reached.markCompleted(1);
    // The third argument is the board being played, and the selection starts on it, which is why
    // Enter alone yields 1. The facts callback gives empty BoardFacts for every index, since these
    // tests look only at selection and outcome.
    return BoardMenu(reached, boardCount, 1, [](std::size_t) { return BoardFacts{}; });
}

enum class Start { Help, Boards, HelpOverBoards };

// Boards is opened before Help so that in HelpOverBoards the help lies on top; the other order
// would change what top() reports and what Escape closes.
OverlayStack opened(Start start) {
    OverlayStack overlays;
    if (start != Start::Help) overlays.openBoards(menuOnBoard1());
    if (start != Start::Boards) overlays.openHelp();
    return overlays;
}

// consumed, enterBoard and top check only the outcome of the last action, because each earlier
// outcome is overwritten.
struct ActionCase {
    const char* name;
    Start start;
    std::vector<Action> actions;
    // After the last action:
    bool consumed;
    // nullopt means no board is entered; a value is the board index to enter.
    std::optional<std::size_t> enterBoard;
    // nullopt means every overlay has closed.
    std::optional<Overlay> top;
};

// Traced from board 1: "Up and Left go back" moves Up to 0, Left stays on 0 as the first board,
// and Enter gives 0. "the list keeps its selection" moves Down to 2, opens and closes the help,
// and Enter still gives 2.
const ActionCase actionCases[] = {
    {"F1 again closes the help", Start::Help, {Action::Help}, true, std::nullopt, std::nullopt},
    {"a roll closes the help and rolls nothing", Start::Help, {Action::RollLeft}, true, std::nullopt, std::nullopt},
    {"Escape closes the help without quitting", Start::Help, {Action::Quit}, true, std::nullopt, std::nullopt},
    {"M closes the help and still mutes", Start::Help, {Action::Mute}, false, std::nullopt, std::nullopt},
    {"Enter on the board being played goes nowhere new", Start::Boards, {Action::Choose}, true, 1, std::nullopt},
    {"Down twice then Enter",
     Start::Boards,
     {Action::RollDown, Action::RollDown, Action::Choose},
     true,
     3,
     std::nullopt},
    {"Right past the last choosable board stays on it",
     Start::Boards,
     {Action::RollRight, Action::RollRight, Action::RollRight, Action::RollRight, Action::Choose},
     true,
     4,
     std::nullopt},
    {"Up and Left go back", Start::Boards, {Action::RollUp, Action::RollLeft, Action::Choose}, true, 0, std::nullopt},
    {"B closes the list", Start::Boards, {Action::RollDown, Action::Boards}, true, std::nullopt, std::nullopt},
    {"Escape closes the list without quitting", Start::Boards, {Action::Quit}, true, std::nullopt, std::nullopt},
    {"the board keys wait while the list is open",
     Start::Boards,
     {Action::NextBoard},
     true,
     std::nullopt,
     Overlay::Boards},
    {"undo and restart wait too", Start::Boards, {Action::Undo, Action::Restart}, true, std::nullopt, Overlay::Boards},
    {"F3 goes on to the game, the list stays",
     Start::Boards,
     {Action::Wireframe},
     false,
     std::nullopt,
     Overlay::Boards},
    {"F11 goes on to the game, the list stays",
     Start::Boards,
     {Action::FullScreen},
     false,
     std::nullopt,
     Overlay::Boards},
    {"F1 opens the help over the list", Start::Boards, {Action::Help}, true, std::nullopt, Overlay::Help},
    {"closing the help over the list shows the list again",
     Start::HelpOverBoards,
     {Action::Quit},
     true,
     std::nullopt,
     Overlay::Boards},
    {"the list keeps its selection under the help",
     Start::Boards,
     {Action::RollDown, Action::Help, Action::Help, Action::Choose},
     true,
     2,
     std::nullopt},
};

TEST(OverlayStack, OverlaysAnswerActionsAsTheirTableSays) {
    for (const ActionCase& c : actionCases) {
        OverlayStack overlays = opened(c.start);
        // Every case has at least one action, so this default outcome is always replaced before it
        // is checked.
        OverlayStack::Outcome outcome;
        for (Action action : c.actions) outcome = overlays.onAction(action);
        EXPECT_EQ(outcome.consumed, c.consumed) << c.name;
        EXPECT_EQ(outcome.enterBoard, c.enterBoard) << c.name;
        EXPECT_EQ(overlays.top(), c.top) << c.name;
        // The list's menu is reachable exactly while the Boards overlay is open, checked after
        // every case whether the list was closed or kept.
        EXPECT_EQ(overlays.boardMenu() != nullptr, overlays.isOpen(Overlay::Boards)) << c.name;
    }
}

// Even Help and Boards pass through unconsumed here: the stack opens nothing by itself, and the
// game must call openHelp or openBoards.
TEST(OverlayStack, WithNothingOpenEveryActionGoesToTheGame) {
    OverlayStack overlays;
    for (Action action : {Action::RollLeft, Action::Quit, Action::Choose, Action::Help, Action::Boards}) {
        const OverlayStack::Outcome outcome = overlays.onAction(action);
        EXPECT_FALSE(outcome.consumed);
        EXPECT_FALSE(outcome.enterBoard);
    }
    EXPECT_FALSE(overlays.anyOpen());
}

TEST(OverlayStack, ClosingTheHelpLeavesTheBoardListUnderIt) {
    OverlayStack help = opened(Start::Help);
    help.closeHelp();
    EXPECT_FALSE(help.anyOpen());

    OverlayStack boards = opened(Start::Boards);
    boards.closeHelp();
    EXPECT_EQ(boards.top(), Overlay::Boards);
    boards.onAction(Action::Help);
    EXPECT_EQ(boards.top(), Overlay::Help);
    boards.closeHelp();
    EXPECT_EQ(boards.top(), Overlay::Boards);
}

TEST(OverlayStack, ABoardThatCannotBeChosenIsNotEntered) {
    BoardsReached reached(boardCount);
    // Board 4 is current but unplayable, so the list opens with that board selected.
    reached.markUnplayable(4);
    OverlayStack overlays;
    overlays.openBoards(BoardMenu(reached, boardCount, 4, [](std::size_t) { return BoardFacts{}; }));
    // Enter is still consumed and still closes the list, but it asks for no board.
    const OverlayStack::Outcome outcome = overlays.onAction(Action::Choose);
    EXPECT_TRUE(outcome.consumed);
    EXPECT_FALSE(outcome.enterBoard);
    EXPECT_FALSE(overlays.anyOpen());
}

// Page Down turns the list to the player's own boards and Page Up back; the
// arrows move within the page shown, and Enter there plays the board chosen.
TEST(OverlayStack, TheSecondPageChoosesAmongThePlayersOwnBoards) {
    struct Case {
        const char* name;
        std::vector<Action> actions;
        std::optional<std::size_t> enterBoard;
        std::optional<std::size_t> yourBoard;
    };
    const Case cases[] = {
        {"the first of your boards", {Action::NextBoard, Action::Choose}, std::nullopt, 0},
        {"down twice, past the end",
         {Action::NextBoard, Action::RollDown, Action::RollRight, Action::Choose},
         std::nullopt,
         1},
        {"down and back up",
         {Action::NextBoard, Action::RollDown, Action::RollUp, Action::RollUp, Action::Choose},
         std::nullopt,
         0},
        {"back to the pack keeps its selection",
         {Action::NextBoard, Action::RollDown, Action::PreviousBoard, Action::RollDown, Action::Choose},
         2,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayStack overlays;
        BoardMenu menu = menuOnBoard1();
        // Two saved boards give the second page indices 0 and 1, so Down then Right from 0 stops
        // at 1.
        menu.setYourBoards({{"lake", 4}, {"maze", std::nullopt}});
        overlays.openBoards(std::move(menu));
        OverlayStack::Outcome outcome;
        for (const Action action : c.actions) {
            outcome = overlays.onAction(action);
            // Every action on the list is consumed, page turns included, so none of them reaches
            // the game.
            EXPECT_TRUE(outcome.consumed);
        }
        EXPECT_EQ(outcome.enterBoard, c.enterBoard);
        EXPECT_EQ(outcome.yourBoard, c.yourBoard);
        EXPECT_FALSE(overlays.anyOpen());
    }
    // With none saved, Enter on the second page only closes the list.
    OverlayStack overlays;
    overlays.openBoards(menuOnBoard1());
    // With no saved boards the second page is empty, yet NextBoard still turns to it.
    overlays.onAction(Action::NextBoard);
    const OverlayStack::Outcome none = overlays.onAction(Action::Choose);
    EXPECT_FALSE(none.enterBoard);
    EXPECT_FALSE(none.yourBoard);
    EXPECT_FALSE(overlays.anyOpen());
}

TEST(OverlayStack, RevisionChangesWithWhatTheOverlaysShow) {
    OverlayStack overlays = opened(Start::Boards);
    // Only equality is compared: any change the overlays show must change the number, and a no-op
    // must leave it as it was.
    const std::uint64_t opened = overlays.revision();
    overlays.onAction(Action::RollDown);
    EXPECT_NE(overlays.revision(), opened);
    const std::uint64_t moved = overlays.revision();
    // No help is open here, so this call changes nothing on screen.
    overlays.closeHelp();
    EXPECT_EQ(overlays.revision(), moved) << "no help to close changes nothing";
}

}  // namespace
