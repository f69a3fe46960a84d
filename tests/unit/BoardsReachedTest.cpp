#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "progress/BoardsReached.h"

namespace {

using Board = std::optional<std::size_t>;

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

TEST(BoardsReached, IndicesPastTheListAreIgnored) {
    BoardsReached reached(2);
    reached.markCompleted(7);
    reached.markEntered(9);
    EXPECT_EQ(reached.firstNotCompleted(), Board(0));
    EXPECT_FALSE(reached.reached(2));
    EXPECT_EQ(reached.nextReached(1), std::nullopt);
    EXPECT_EQ(reached.previousReached(40), Board(0));
}

}  // namespace
