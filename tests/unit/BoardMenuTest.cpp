// The board list: which boards can be chosen over the states a player's
// progress can be in, how the selection moves among them, and what each row
// says of its board.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "hud/BoardMenu.h"
#include "progress/BoardsReached.h"

namespace {

constexpr std::size_t boardCount = 6;

// Gives every board default facts, for tests that check only choosability and selection.
BoardFacts noFacts(std::size_t) {
    return {};
}

// A player's progress as board indices: the completed boards, the boards marked unplayable, and
// the board being played.
struct Progress {
    std::vector<std::size_t> completed;
    std::vector<std::size_t> unplayable;
    std::size_t current = 0;
};

// Marks are applied in the order completed, unplayable, then entered for the current board.
// Entering is what makes a board outside the window choosable, as in the case with current board
// 5.
BoardsReached reachedFor(const Progress& progress) {
    BoardsReached reached(boardCount);
    for (std::size_t board : progress.completed) reached.markCompleted(board);
    for (std::size_t board : progress.unplayable) reached.markUnplayable(board);
    reached.markEntered(progress.current);
    return reached;
}

// Indices of the choosable rows, in row order.
std::vector<std::size_t> choosableBoards(const BoardMenu& menu) {
    std::vector<std::size_t> boards;
    for (const BoardMenuRow& row : menu.rows()) {
        if (row.choosable) boards.push_back(row.board);
    }
    return boards;
}

struct ChoosableCase {
    const char* name;
    Progress progress;
    std::vector<std::size_t> choosable;
};

// Six boards.
const ChoosableCase choosableCases[] = {
    {"none completed: the first and the two after it", {{}, {}, 0}, {0, 1, 2}},
    {"some completed: those, and three from the first not completed", {{0, 1}, {}, 2}, {0, 1, 2, 3, 4}},
    {"all completed: every board", {{0, 1, 2, 3, 4, 5}, {}, 5}, {0, 1, 2, 3, 4, 5}},
    {"the window of three runs off the end of the pack", {{0, 1, 2, 3}, {}, 4}, {0, 1, 2, 3, 4, 5}},
    {"gaps: every completed board beyond the window too", {{0, 2, 5}, {}, 0}, {0, 1, 2, 3, 5}},
    {"an unplayable board is never chosen, nor taken as the first not completed", {{0}, {1}, 0}, {0, 2, 3, 4}},
    {"an unplayable board inside the window leaves a hole in it", {{}, {2}, 0}, {0, 1}},
    {"the board being played, beyond the window (entered from the command line)", {{}, {}, 5}, {0, 1, 2, 5}},
    {"the board being played when it cannot be played", {{}, {4}, 4}, {0, 1, 2}},
};

// Window example: with 0 and 1 completed, board 2 is the first not completed, so 2, 3 and 4 are
// choosable along with 0 and 1. The selection starts on the current board even when that board is
// not choosable, as with the unplayable current board 4.
TEST(BoardMenu, ChoosableBoardsFollowTheProgress) {
    for (const ChoosableCase& c : choosableCases) {
        const BoardsReached reached = reachedFor(c.progress);
        const BoardMenu menu(reached, boardCount, c.progress.current, noFacts);
        EXPECT_EQ(choosableBoards(menu), c.choosable) << c.name;
        EXPECT_EQ(menu.rows().size(), boardCount) << c.name << ": every board is listed";
        EXPECT_EQ(menu.selected(), c.progress.current) << c.name << ": the selection starts on the board played";
    }
}

TEST(BoardMenu, SelectionSkipsBoardsThatCannotBeChosenAndStopsAtTheEnds) {
    // Choosable: 0, 1, 2, 3, 5.
    const BoardsReached reached = reachedFor({{0, 2, 5}, {}, 1});
    BoardMenu menu(reached, boardCount, 1, noFacts);
    // Applies a step, given as a member-function pointer, the given number of times and returns
    // the selection. The menu is captured by reference, so each call starts where the last one
    // ended.
    const auto selectionAfter = [&menu](void (BoardMenu::*step)(), int times) {
        for (int i = 0; i < times; ++i) (menu.*step)();
        return menu.selected();
    };
    // Starting from board 1, the selection goes back to 0 and is held at 0. It then moves forward
    // through 1 and 2 to 3, skips the unchoosable 4 to reach 5, is held at 5, and goes back to 3.
    EXPECT_EQ(selectionAfter(&BoardMenu::selectPrevious, 1), 0u);
    EXPECT_EQ(selectionAfter(&BoardMenu::selectPrevious, 1), 0u) << "stays on the first";
    EXPECT_EQ(selectionAfter(&BoardMenu::selectNext, 3), 3u);
    EXPECT_EQ(selectionAfter(&BoardMenu::selectNext, 1), 5u) << "over board 4, which is not choosable";
    EXPECT_EQ(selectionAfter(&BoardMenu::selectNext, 1), 5u) << "stays on the last";
    EXPECT_EQ(selectionAfter(&BoardMenu::selectPrevious, 1), 3u);
}

TEST(BoardMenu, RowsCarryEachBoardsBestAndParAndMarkBestAtPar) {
    const BoardsReached reached = reachedFor({{0, 1}, {3}, 2});
    std::vector<std::size_t> asked;
    // The facts callback records which boards it is asked about and gives a par of 10 plus the
    // index, so board 1 has par 11.
    const BoardMenu menu(reached, 4, 2, [&asked](std::size_t board) {
        asked.push_back(board);
        BoardFacts facts;
        facts.par = 10 + static_cast<int>(board);
        if (board == 0) facts.best = 10;  // at par
        if (board == 1) facts.best = 15;  // above par
        return facts;
    });
    const std::vector<BoardMenuRow>& rows = menu.rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].completed && rows[0].bestIsPar());
    EXPECT_EQ(rows[1].best, 15);
    EXPECT_EQ(rows[1].par, 11);
    EXPECT_TRUE(rows[1].completed && !rows[1].bestIsPar());
    // Board 2 is not completed and has no best, so its row shows no best and no par mark, though
    // its par of 12 is still given.
    EXPECT_FALSE(rows[2].completed || rows[2].best || rows[2].bestIsPar()) << "no best: no mark";
    EXPECT_EQ(rows[2].par, 12);
    EXPECT_FALSE(rows[3].playable);
    // Board 3 is unplayable and is never passed to the callback.
    EXPECT_EQ(asked, (std::vector<std::size_t>{0, 1, 2})) << "a board that cannot be played is not solved for its par";
}

}  // namespace
