/*
 * Checks the lines completionCardLines writes for a finished board, and the timing of
 * CompletionCard. The first test fills a Completion from each row, with five boards in the pack,
 * and compares the lines exactly. The second shows a card and advances it with update, which
 * returns true only on the call whose time runs the card out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hud/CompletionCard.h"

namespace {

using Lines = std::vector<std::string>;

// board is zero-based and shown plus one. best is the record after this run, bestBefore the one it
// met, and boardsWithRecord how many of the five boards hold one.
struct CardCase {
    const char* name;
    std::size_t board;
    int moves;
    std::optional<int> par, bestBefore, best;
    std::size_t boardsWithRecord;
    Lines expected;
};

// Five boards.
const CardCase cardCases[] = {
    {"a first completion beats no record",
     1,
     12,
     9,
     std::nullopt,
     12,
     2,
     {"Board 2 complete", "Moves 12   Par 9   Best 12"}},
    {"an earlier record beaten", 1, 10, 9, 12, 10, 2, {"Board 2 complete", "Moves 10   Par 9   Best 10", "New best"}},
    {"an earlier record only equalled", 1, 12, 9, 12, 12, 2, {"Board 2 complete", "Moves 12   Par 9   Best 12"}},
    {"a worse run keeps the record", 1, 15, 9, 12, 12, 2, {"Board 2 complete", "Moves 15   Par 9   Best 12"}},
    {"par on a first completion",
     0,
     9,
     9,
     std::nullopt,
     9,
     1,
     {"Board 1 complete", "Moves 9   Par 9   Best 9", "Par!"}},
    {"par that beats a record", 0, 9, 9, 11, 9, 1, {"Board 1 complete", "Moves 9   Par 9   Best 9", "New best   Par!"}},
    {"par again: no new best", 0, 9, 9, 9, 9, 1, {"Board 1 complete", "Moves 9   Par 9   Best 9", "Par!"}},
    {"no record kept, no par found",
     2,
     30,
     std::nullopt,
     std::nullopt,
     std::nullopt,
     1,
     {"Board 3 complete", "Moves 30   Par -   Best -"}},
    {"the last board with the pack half done",
     4,
     7,
     7,
     std::nullopt,
     7,
     3,
     {"Last board complete: 3 of 5 boards done", "Moves 7   Par 7   Best 7", "Par!"}},
    {"the last board with every board recorded",
     4,
     8,
     7,
     std::nullopt,
     8,
     5,
     {"All 5 boards complete", "Moves 8   Par 7   Best 8"}},
    {"the last board completed alone",
     4,
     8,
     7,
     std::nullopt,
     8,
     1,
     {"Last board complete: 1 of 5 boards done", "Moves 8   Par 7   Best 8"}},
};

TEST(CompletionCard, SaysWhatTheCompletionEarned) {
    for (const CardCase& c : cardCases) {
        Completion completion;
        completion.board = c.board;
        completion.moves = c.moves;
        // With five boards, board 4 is the last, which changes the heading in the last three rows.
        completion.boardCount = 5;
        completion.par = c.par;
        completion.bestBefore = c.bestBefore;
        completion.best = c.best;
        completion.boardsWithRecord = c.boardsWithRecord;
        EXPECT_EQ(completionCardLines(completion), c.expected) << c.name;
    }
}

TEST(CompletionCard, StaysItsTimeThenGoesOnce) {
    CompletionCard card;
    EXPECT_FALSE(card.update(10.0)) << "no card, nothing goes";
    Completion completion;
    completion.boardCount = 5;
    card.show(completion);
    // The two updates add up to exactly shownSeconds, and only the second returns true.
    EXPECT_FALSE(card.update(CompletionCard::shownSeconds - 0.01));
    EXPECT_TRUE(card.shown());
    EXPECT_TRUE(card.update(0.01));
    EXPECT_FALSE(card.shown());
    EXPECT_TRUE(card.lines().empty());
    EXPECT_FALSE(card.update(1.0));

    // Showing again restarts the time. Half a second before the first card would end, a new one is
    // shown, and a further second passes the first card's end without ending the new card.
    card.show(completion);
    card.update(CompletionCard::shownSeconds - 0.5);
    card.show(completion);
    EXPECT_FALSE(card.update(1.0)) << "a second card starts its own time";
}

}  // namespace
