#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "progress/ProgressStore.h"

namespace {

const std::string boardA = "0123456789abcdef";
const std::string boardB = "fedcba9876543210";

// Completions in order, with what each returns and the best move count after it.
TEST(ProgressStore, KeepsTheFewestMovesAndRefusesMalformedRecords) {
    struct Step {
        std::string key;
        int moves;
        bool improved;
        std::optional<int> bestAfter;
    };
    const Step steps[] = {
        {boardA, 12, true, 12},
        {boardA, 15, false, 12},
        {boardA, 12, false, 12},
        {boardA, 9, true, 9},
        {boardA, 0, true, 0},
        {boardB, -1, false, std::nullopt},
        {"FEDCBA9876543210", 5, false, std::nullopt},
        {"not a level key", 5, false, std::nullopt},
        {"", 5, false, std::nullopt},
        {boardB, INT_MAX, true, INT_MAX},
        {boardB, INT_MAX - 1, true, INT_MAX - 1},
    };
    ProgressStore store;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key + " " + std::to_string(step.moves));
        EXPECT_EQ(store.recordCompletion(step.key, step.moves), step.improved);
        EXPECT_EQ(store.best(step.key), step.bestAfter);
        EXPECT_EQ(store.completed(step.key), step.bestAfter.has_value());
    }
    EXPECT_EQ(store.bestMoves.size(), 2u);
}

// Hints change what counts as better only once: the first completion
// without them betters a record that had only hinted ones.
TEST(ProgressStore, NotesBoardsCompletedOnlyWithHints) {
    struct Step {
        int moves;
        bool withHints;
        bool improved;
        bool hintedOnlyAfter;
    };
    const Step steps[] = {
        {12, true, true, true},   {14, true, false, true},  {10, true, true, true},
        {15, false, true, false}, {11, true, false, false}, {9, true, true, false},
    };
    ProgressStore store;
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.moves) + (step.withHints ? " with hints" : " without"));
        EXPECT_EQ(store.recordCompletion(boardA, step.moves, step.withHints), step.improved);
        EXPECT_EQ(store.completedOnlyWithHints(boardA), step.hintedOnlyAfter);
        EXPECT_TRUE(store.completed(boardA));
    }
    EXPECT_EQ(store.best(boardA), 9);
    EXPECT_FALSE(store.recordCompletion("not a level key", 3, true));
    EXPECT_FALSE(store.completedOnlyWithHints("not a level key"));
}

// Runs on one seed in order, with what each returns and the best after it.
TEST(ProgressStore, KeepsTheLongestEndlessRunOfEachSeed) {
    struct Step {
        std::uint64_t seed;
        int boardsReached;
        bool improved;
        int best;
    };
    const Step steps[] = {
        {7, 2, true, 2},  {7, 5, true, 5},  {7, 5, false, 5},  {7, 3, false, 5},
        {7, 0, false, 5}, {8, 0, false, 0}, {8, -4, false, 0}, {UINT64_MAX, 1, true, 1},
    };
    ProgressStore store;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.seed << " reaching " << step.boardsReached);
        EXPECT_EQ(store.recordEndlessRun(step.seed, step.boardsReached), step.improved);
        EXPECT_EQ(store.bestEndlessRun(step.seed), step.best);
    }
    // A refused run leaves no record behind to be written.
    EXPECT_EQ(store.endlessRuns.count(8), 0u);
    EXPECT_TRUE(store.bestMoves.empty());
}

}  // namespace
