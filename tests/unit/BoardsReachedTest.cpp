/*
 * Tests BoardsReached, the record of which boards in a pack are completed, entered or unplayable,
 * through the queries that decide where the player may jump. Tables over five boards apply the
 * marks, then ask firstNotCompleted, nextReached and previousReached from one board, with nullopt
 * where no board qualifies. An exhaustive test walks every mix of unplayable and completed boards.
 * The last tests cover indices past the list and a list grown by addBoard.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "progress/BoardsReached.h"

namespace {

using Board = std::optional<std::size_t>;

// The marks to apply and the expected answers. from is the board the next and previous jumps start
// at.
struct ReachedCase {
    const char* name;
    std::vector<std::size_t> completed;
    std::vector<std::size_t> entered;
    std::size_t from;
    Board firstNotCompleted, next, previous;
};

// Five boards.
const ReachedCase reachedCases[] = {
    {"a first run reaches only the first board", {}, {0}, 0, 0, std::nullopt, std::nullopt},
    {"a completed board opens the one after it", {0}, {0}, 0, 1, 1, std::nullopt},
    {"completed boards and their successors, skipping the rest", {0, 3}, {0}, 0, 1, 1, std::nullopt},
    {"from the second: on to the completed fourth", {0, 3}, {0}, 1, 1, 3, 0},
    {"from the fourth: on to the fifth after it", {0, 3}, {0}, 3, 1, 4, 1},
    {"a board entered from the command line counts", {}, {0, 2}, 0, 0, 2, std::nullopt},
    {"the last board has no next", {0, 1, 2, 3}, {0}, 4, 4, std::nullopt, 3},
    {"all complete: nothing to continue at", {0, 1, 2, 3, 4}, {0}, 2, std::nullopt, 3, 1},
};

// A board counts as reached when it is entered, completed, or right after a completed one. With 0
// and 3 completed, the next board from 1 is 3, skipping the unreached 2, and the next from 3 is 4.
TEST(BoardsReached, JumpsGoOnlyToBoardsThePlayerHasReached) {
    for (const ReachedCase& c : reachedCases) {
        BoardsReached reached(5);
        for (std::size_t board : c.completed) reached.markCompleted(board);
        for (std::size_t board : c.entered) reached.markEntered(board);
        EXPECT_EQ(reached.firstNotCompleted(), c.firstNotCompleted) << c.name;
        EXPECT_EQ(reached.nextReached(c.from), c.next) << c.name;
        EXPECT_EQ(reached.previousReached(c.from), c.previous) << c.name;
    }
}

struct UnplayableCase {
    const char* name;
    std::vector<std::size_t> unplayable;
    std::vector<std::size_t> completed;
    std::vector<std::size_t> entered;
    std::size_t from;
    Board firstNotCompleted, next, previous;
};

// Five boards.
const UnplayableCase unplayableCases[] = {
    {"an unplayable board entered opens the one after it", {1}, {0}, {0, 1}, 1, 2, 2, 0},
    {"an unplayable first board: the second is open from the start", {0}, {}, {0}, 0, 1, 1, std::nullopt},
    {"a run of unplayable boards opens the board after the run", {1, 2}, {0}, {0}, 0, 3, 1, std::nullopt},
    {"on the run's last board", {1, 2}, {0}, {0, 1, 2}, 2, 3, 3, 1},
    {"behind an unfinished board an unplayable one stays closed", {1}, {}, {0}, 0, 0, std::nullopt, std::nullopt},
    {"one not reached opens nothing", {3}, {0}, {0}, 1, 1, std::nullopt, 0},
    {"the rest complete: nothing to continue at", {4}, {0, 1, 2, 3}, {0, 4}, 4, std::nullopt, std::nullopt, 3},
};

// Marks are applied unplayable, then completed, then entered. An unplayable board lets the player
// pass only once it is reached. With 1 and 2 unplayable after a completed 0, board 3 is the first
// not completed, but with nothing completed board 1 stays closed.
TEST(BoardsReached, UnplayableBoardsLetThePlayerPass) {
    for (const UnplayableCase& c : unplayableCases) {
        BoardsReached reached(5);
        for (std::size_t board : c.unplayable) reached.markUnplayable(board);
        for (std::size_t board : c.completed) reached.markCompleted(board);
        for (std::size_t board : c.entered) reached.markEntered(board);
        EXPECT_EQ(reached.firstNotCompleted(), c.firstNotCompleted) << c.name;
        EXPECT_EQ(reached.nextReached(c.from), c.next) << c.name;
        EXPECT_EQ(reached.previousReached(c.from), c.previous) << c.name;
    }
}

// Every mix of unplayable and completed boards among five: N goes to a board
// the player has reached, never to an unplayable one, and from an unplayable
// one Page Down goes on to the very next board.
TEST(BoardsReached, NoMixOfBoardsKeepsThePlayerOnAnUnplayableOne) {
    constexpr std::size_t count = 5;
    // Bit b of each mask marks board b, so the two loops cover all 32 × 32 mixes.
    for (unsigned unplayableMask = 0; unplayableMask < (1u << count); ++unplayableMask) {
        for (unsigned completedMask = 0; completedMask < (1u << count); ++completedMask) {
            BoardsReached reached(count);
            for (std::size_t board = 0; board < count; ++board) {
                if (unplayableMask & (1u << board)) reached.markUnplayable(board);
                if (completedMask & (1u << board)) reached.markCompleted(board);
            }
            reached.markEntered(0);
            const std::string mix =
                "unplayable " + std::to_string(unplayableMask) + ", completed " + std::to_string(completedMask);
            // Found before any unplayable board is entered below, so the first not completed is
            // checked on the marks alone.
            const Board first = reached.firstNotCompleted();
            if (first) {
                EXPECT_TRUE(reached.reached(*first)) << mix << ": N leads past the boards reached";
            }
            for (std::size_t board = 0; board < count; ++board) {
                // Only reached unplayable boards are visited. Entering one must not make it the
                // board to continue at, and its next board is always the one right after it.
                if (!(unplayableMask & (1u << board)) || !reached.reached(board)) continue;
                reached.markEntered(board);
                EXPECT_NE(first, Board(board)) << mix << ", on " << board;
                if (board + 1 < count) {
                    EXPECT_EQ(reached.nextReached(board), Board(board + 1)) << mix << ", on " << board;
                }
            }
        }
    }
}

// Marks beyond a two-board list change nothing: board 0 stays the first not completed, and board 1
// has no next.
TEST(BoardsReached, IndicesPastTheListAreIgnored) {
    BoardsReached reached(2);
    reached.markCompleted(7);
    reached.markEntered(9);
    reached.markUnplayable(8);
    EXPECT_EQ(reached.firstNotCompleted(), Board(0));
    EXPECT_FALSE(reached.reached(2));
    EXPECT_EQ(reached.nextReached(1), std::nullopt);
    // A starting board past the end still looks back, finding board 0, the only reached board.
    EXPECT_EQ(reached.previousReached(40), Board(0));
}

// An endless run's list grows as its boards are made: a board added after
// the last completed one is reached, and is the one to continue at.
TEST(BoardsReached, AnAddedBoardFollowsTheCompletedLast) {
    // addBoard grows the list by one. With board 0 completed, the new board 1 is reached at once
    // and becomes the board to continue at.
    BoardsReached reached(1);
    reached.markEntered(0);
    reached.markCompleted(0);
    EXPECT_EQ(reached.firstNotCompleted(), std::nullopt);
    reached.addBoard();
    EXPECT_TRUE(reached.reached(1));
    EXPECT_FALSE(reached.completed(1));
    EXPECT_EQ(reached.firstNotCompleted(), Board(1));
    EXPECT_EQ(reached.nextReached(0), Board(1));
    reached.markCompleted(1);
    EXPECT_EQ(reached.completedCount(), 2u);
}

}  // namespace
