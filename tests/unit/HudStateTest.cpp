/*
 * Drives a HudState through starts, token events, hints, offers, muting and frame updates, then
 * checks the three line lists it lays out (status, messages, completion card) and its revision
 * counter. The state pulls BoardFacts from a callback keyed by board index. The fixture's callback
 * counts how often each board is asked and reads bests and unplayable reasons from maps that a
 * test may change between events, so a value set before an event shows what the HUD sees at that
 * event. Events arrive in the game's order: GoalReached on the finished board, then BoardEntered
 * on the next, with update calls carrying frame time in seconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hud/HudState.h"
#include "progress/BoardsReached.h"

namespace {

using Lines = std::vector<std::string>;

// Sets every field of the event; cause defaults to Key, which is the restart cause the tests use
// when a restart must show no message.
TokenEvent event(TokenEventType type, std::size_t board, int moves, RestartCause cause = RestartCause::Key) {
    TokenEvent e;
    e.type = type;
    e.board = board;
    e.moves = moves;
    e.cause = cause;
    return e;
}

// Three boards; par 5, 9 and none (unsolvable); a best only where recorded.
class HudStateTest : public testing::Test {
protected:
    // Board 2 gets no par, and a best only when bests holds the board; boardsWithRecord is the
    // number of entries in bests, so adding a best also raises the count of boards with a record.
    HudState hud{[this](std::size_t board) {
        ++factsAsked[board];
        BoardFacts facts;
        facts.count = 3;
        if (board == 0) facts.par = 5;
        if (board == 1) facts.par = 9;
        if (bests.count(board)) facts.best = bests[board];
        if (unplayable.count(board)) facts.unplayable = unplayable[board];
        facts.boardsWithRecord = bests.size();
        return facts;
    }};
    // Read at each facts call, so a change counts only from the HUD's next call; the completion
    // test changes a best after start and the card shows the new value, so facts are asked again
    // at a goal.
    std::map<std::size_t, int> bests;
    std::map<std::size_t, std::string> unplayable;
    // Calls per board index, checked by ParIsAskedOncePerEntryNotPerFrame.
    std::map<std::size_t, int> factsAsked;
};

TEST_F(HudStateTest, StatusFollowsTheBoardAndItsMoves) {
    hud.start(0, 0);
    // The board number is one-based against facts.count; par and best show "-" when the facts
    // leave them unset.
    EXPECT_EQ(hud.statusLines(), (Lines{"Board 1 / 3", "Moves 0", "Par 5", "Best -"}));
    hud.onTokenEvent(event(TokenEventType::RollLanded, 0, 1));
    // A refused move carries the same count and leaves the Moves line as it was.
    hud.onTokenEvent(event(TokenEventType::MoveRefused, 0, 1));
    hud.onTokenEvent(event(TokenEventType::RollLanded, 0, 2));
    EXPECT_EQ(hud.statusLines()[1], "Moves 2");
    // Undone and Restarted set the Moves line from the event's moves.
    hud.onTokenEvent(event(TokenEventType::Undone, 0, 1));
    EXPECT_EQ(hud.statusLines()[1], "Moves 1");
    hud.onTokenEvent(event(TokenEventType::Restarted, 0, 0));
    EXPECT_EQ(hud.statusLines()[1], "Moves 0");
    // A restart with cause Key adds no message line, unlike Fire or Water.
    EXPECT_TRUE(hud.messageLines().empty()) << "the restart key says nothing";

    // Set before the entry so that board 2's facts, fetched at BoardEntered, carry the best of 12;
    // board 2 has no par in the fixture.
    bests[2] = 12;
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 2, 0));
    EXPECT_EQ(hud.statusLines(), (Lines{"Board 3 / 3", "Moves 0", "Par -", "Best 12"}));
}

// A hint shows until the block next moves in any way; the count of hints
// stays through undo and restart and starts again on each board.
TEST_F(HudStateTest, HintsShowUntilTheBlockMovesAndAreCountedPerBoard) {
    // hintStays is whether shownHint still has a value after the event; hintsAfter is the expected
    // hintsOnBoard.
    struct Case {
        TokenEventType type;
        std::size_t board;
        bool hintStays;
        int hintsAfter;
    };
    // Only MoveRefused keeps the hint; every other event listed drops it, and only BoardEntered on
    // another board resets the count to 0.
    const Case cases[] = {
        {TokenEventType::MoveRefused, 0, true, 1},      {TokenEventType::RollLanded, 0, false, 1},
        {TokenEventType::MaterialChanged, 0, false, 1}, {TokenEventType::Undone, 0, false, 1},
        {TokenEventType::Restarted, 0, false, 1},       {TokenEventType::GoalReached, 0, false, 1},
        {TokenEventType::BoardEntered, 1, false, 0},
    };
    for (const Case& c : cases) {
        // Names the case by its enum value so that a failing case can be told apart.
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each case starts again on board 0, so the count goes from 0 to 1 with the one hint.
        hud.start(0, 0);
        hud.showHint(RollDirection::Up);
        EXPECT_EQ(hud.messageLines().back(), "Hint: roll up");
        EXPECT_EQ(hud.statusLines().back(), "Hints 1");
        hud.onTokenEvent(event(c.type, c.board, 1));
        EXPECT_EQ(hud.shownHint().has_value(), c.hintStays);
        EXPECT_EQ(hud.hintsOnBoard(), c.hintsAfter);
        // The last status line reads "Hints 1" only while the count is 1; after the board change
        // it is some other line.
        EXPECT_EQ(hud.statusLines().back() == "Hints 1", c.hintsAfter == 1);
    }
    // Not the usual message timeout: only a move clears it.
    hud.update(HudState::messageSeconds);
    hud.start(0, 0);
    hud.showHint(RollDirection::Left);
    // Three message timeouts pass and the hint is still the only message.
    hud.update(HudState::messageSeconds * 3);
    EXPECT_EQ(hud.messageLines(), Lines{"Hint: roll left"});
    // nullopt means no hint can be given; its message replaces the hint, and the count stays 1.
    hud.showHint(std::nullopt);
    EXPECT_EQ(hud.messageLines(), Lines{"No hint: the board cannot be solved from here"});
    EXPECT_EQ(hud.hintsOnBoard(), 1) << "only a hint given counts";
    // clearHint must move the revision as well as empty the messages, or a display would keep
    // drawing the old hint.
    const auto before = hud.revision();
    hud.clearHint();
    EXPECT_TRUE(hud.messageLines().empty());
    EXPECT_NE(hud.revision(), before) << "a cleared hint must be redrawn";
}

TEST_F(HudStateTest, MutedSoundAddsALastStatusLine) {
    hud.start(0, 0);
    // Muting appends "Sound off (M)" after Best; unmuting brings the list back to four lines.
    hud.setSoundMuted(true);
    EXPECT_EQ(hud.statusLines(), (Lines{"Board 1 / 3", "Moves 0", "Par 5", "Best -", "Sound off (M)"}));
    hud.setSoundMuted(false);
    EXPECT_EQ(hud.statusLines().size(), 4u);
}

TEST_F(HudStateTest, MessagesComeInOrderAndLastTwoSeconds) {
    hud.start(1, 0);
    // Fire and Water restart causes each post a message; the list shows the oldest first.
    hud.onTokenEvent(event(TokenEventType::Restarted, 1, 0, RestartCause::Fire));
    hud.update(1.5);
    hud.onTokenEvent(event(TokenEventType::Restarted, 1, 0, RestartCause::Water));
    EXPECT_EQ(hud.messageLines(), (Lines{"Wood burns on fire: board restarts", "Rock sinks in water: board restarts"}));
    // 1.5 + 0.6 = 2.1 s: the fire message, posted at 0, has had its two seconds and goes; the
    // water message, posted at 1.5, is 0.6 s old.
    hud.update(0.6);
    EXPECT_EQ(hud.messageLines(), (Lines{"Rock sinks in water: board restarts"}));
    // The water message is now 0.6 + 1.4 = 2.0 s old and gone, so a message ends once two seconds
    // have passed.
    hud.update(1.4);
    EXPECT_TRUE(hud.messageLines().empty());
}

// The card replaces the message line a completion used to leave; the best
// is recorded before the display hears of the goal.
TEST_F(HudStateTest, CompletionShowsACardOverTheNextBoard) {
    // 13 is the best seen on entry; 11 is set before GoalReached, as the game records the best
    // first, and the card then reads Best 11 and New best.
    bests[1] = 13;
    hud.start(1, 0);
    bests[1] = 11;
    hud.onTokenEvent(event(TokenEventType::GoalReached, 1, 11));
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 2, 0));
    // The card title uses the one-based board number; its second line joins moves, par and best
    // with three spaces.
    EXPECT_EQ(hud.cardLines(), (Lines{"Board 2 complete", "Moves 11   Par 9   Best 11", "New best"}));
    EXPECT_TRUE(hud.messageLines().empty());
    // Board 2 has neither par nor best in the fixture.
    EXPECT_EQ(hud.statusLines(), (Lines{"Board 3 / 3", "Moves 0", "Par -", "Best -"}));
}

// The goal's pause falls inside the step that reaches the goal; the next
// step's dt spans it. The card's seconds, and the messages', are counted
// from the first frame drawn after it.
TEST_F(HudStateTest, CardAndMessagesCountOnlyTimeSeenAfterTheGoalPause) {
    hud.start(0, 0);
    hud.onTokenEvent(event(TokenEventType::Restarted, 0, 0, RestartCause::Fire));
    // The fire message is 1.0 s old when the goal comes.
    hud.update(1.0);
    hud.onTokenEvent(event(TokenEventType::GoalReached, 0, 5));
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 1, 0));
    hud.update(0.016);  // the goal's own step, measured before the goal
    hud.update(0.516);  // the step that spans the pause
    // The step that spans the pause counts for nothing: the fire message has seen 1.0 + 0.9 s and
    // still shows.
    hud.update(0.9);
    EXPECT_EQ(hud.messageLines(), (Lines{"Wood burns on fire: board restarts"})) << "2 s seen, not 1.9";
    hud.update(0.1);
    EXPECT_TRUE(hud.messageLines().empty());
    // The card has seen 0.9 + 0.1 s from frames after the pause, so this brings it to 0.01 s short
    // of shownSeconds; the next 0.02 s takes it past.
    hud.update(CompletionCard::shownSeconds - 1.0 - 0.01);
    EXPECT_FALSE(hud.cardLines().empty()) << "3 s seen, not less";
    hud.update(0.02);
    EXPECT_TRUE(hud.cardLines().empty());
}

TEST_F(HudStateTest, CardGoesWithTheFirstRollOrAnotherBoard) {
    // Completes board 0 and enters board 1 with the goal-pause frames, leaving a card up; the
    // ASSERT inside the lambda returns only from the lambda.
    const auto completeBoard1 = [&] {
        hud.onTokenEvent(event(TokenEventType::GoalReached, 0, 5));
        hud.onTokenEvent(event(TokenEventType::BoardEntered, 1, 0));
        hud.update(0.016);
        hud.update(0.516);
        ASSERT_FALSE(hud.cardLines().empty());
    };
    hud.start(0, 0);
    completeBoard1();
    hud.onTokenEvent(event(TokenEventType::MoveRefused, 1, 0));
    hud.onTokenEvent(event(TokenEventType::Restarted, 1, 0));
    EXPECT_FALSE(hud.cardLines().empty()) << "a refused move or a restart is not a roll";
    const std::uint64_t beforeRoll = hud.revision();
    // RollStarted clears the card at once and moves the revision, but the Moves line waits for
    // RollLanded.
    hud.onTokenEvent(event(TokenEventType::RollStarted, 1, 1));
    EXPECT_TRUE(hud.cardLines().empty());
    EXPECT_NE(hud.revision(), beforeRoll);
    EXPECT_EQ(hud.statusLines()[1], "Moves 0") << "a roll counts once it lands";
    hud.onTokenEvent(event(TokenEventType::RollLanded, 1, 1));
    EXPECT_EQ(hud.statusLines()[1], "Moves 1");

    // Back to board 0 to complete it again and raise a fresh card.
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 0, 0));
    completeBoard1();
    // Entering board 2 while board 1's card is up clears the card.
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 2, 0));
    EXPECT_TRUE(hud.cardLines().empty()) << "a jump to another board";
}

// Five boards, the last one just completed: the card counts every board with
// a record, whether this run or an earlier one completed it.
TEST(HudStateLastBoard, TellsHowMuchOfThePackIsDone) {
    struct Case {
        const char* name;
        std::vector<std::size_t> recordedBefore;
        std::vector<std::size_t> completedInRun;
        std::string title;
    };
    // The title counts boardsWithRecord at the goal: progress {0, 2} plus the last board makes 3
    // of 5; when no board is missing the title says all are complete.
    const Case cases[] = {
        {"a first run that jumped to the last board", {}, {}, "Last board complete: 1 of 5 boards done"},
        {"five boards kept, the run plays the last", {0, 1, 2, 3}, {}, "All 5 boards complete"},
        {"progress holds some", {0, 2}, {}, "Last board complete: 3 of 5 boards done"},
        {"the run completes the rest", {0, 2}, {1, 3}, "All 5 boards complete"},
        {"the last board replayed, one missing", {0, 1, 3, 4}, {}, "Last board complete: 4 of 5 boards done"},
        {"the last board replayed, none missing", {0, 1, 2, 3, 4}, {}, "All 5 boards complete"},
    };
    for (const Case& c : cases) {
        // Fresh progress and HUD for each case; the callback reads completedCount live, so every
        // mark made before a GoalReached is seen at that goal.
        BoardsReached reached(5);
        HudState hud([&](std::size_t) {
            BoardFacts facts;
            facts.count = 5;
            facts.boardsWithRecord = reached.completedCount();
            return facts;
        });
        for (std::size_t board : c.recordedBefore) reached.markCompleted(board);
        hud.start(0, 0);
        for (std::size_t board : c.completedInRun) {
            hud.onTokenEvent(event(TokenEventType::BoardEntered, board, 0));
            // Marked between entry and goal, as the game records a completion before the HUD hears
            // of the goal.
            reached.markCompleted(board);
            hud.onTokenEvent(event(TokenEventType::GoalReached, board, 3));
        }
        // Board 4 is the last of five; after its goal the run wraps to board 0, over which the
        // card shows.
        hud.onTokenEvent(event(TokenEventType::BoardEntered, 4, 0));
        reached.markCompleted(4);
        hud.onTokenEvent(event(TokenEventType::GoalReached, 4, 3));
        hud.onTokenEvent(event(TokenEventType::BoardEntered, 0, 0));
        ASSERT_FALSE(hud.cardLines().empty()) << c.name;
        EXPECT_EQ(hud.cardLines()[0], c.title) << c.name;
    }
}

// An endless run names its seed and the board reached, shows the best run
// on the seed in place of a best, and its card does not end the pack: the
// next board is added before the goal is heard of.
TEST(HudStateEndless, NamesTheRunAndItsBestRun) {
    // Captured by reference, so changing boards and bestRun before the goal makes the HUD see the
    // added board and the new best run.
    std::size_t boards = 1;
    int bestRun = 0;
    HudState hud([&](std::size_t board) {
        BoardFacts facts;
        facts.count = boards;
        // Gives par 10 on board 0 and 12 on board 1.
        facts.par = 10 + 2 * static_cast<int>(board);
        facts.best = 4;
        // Seed 7 and the best run; with endless facts set the first status line reads "Endless 7,
        // board N" and Best becomes "Best run N", and best 4 is not shown.
        facts.endless = EndlessFacts{7, bestRun};
        return facts;
    });
    hud.start(0, 0);
    EXPECT_EQ(hud.statusLines(), (Lines{"Endless 7, board 1", "Moves 0", "Par 10", "Best run 0"}));
    // The next board is added before GoalReached, so the card after board 1 is a plain "Board 1
    // complete" and not a last-board title.
    boards = 2;
    bestRun = 2;
    hud.onTokenEvent(event(TokenEventType::GoalReached, 0, 10));
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 1, 0));
    EXPECT_EQ(hud.statusLines(), (Lines{"Endless 7, board 2", "Moves 0", "Par 12", "Best run 2"}));
    ASSERT_FALSE(hud.cardLines().empty());
    EXPECT_EQ(hud.cardLines()[0], "Board 1 complete");
}

TEST_F(HudStateTest, HelpIsOfferedUntilTheRunCompletesABoard) {
    hud.start(0, 0);
    // The help offer is a message that outlasts a restart, a board change and sixty seconds.
    hud.offerHelp();
    EXPECT_EQ(hud.messageLines(), (Lines{"F1: help"}));
    hud.onTokenEvent(event(TokenEventType::Restarted, 0, 0, RestartCause::Water));
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 1, 0));
    hud.update(60.0);
    EXPECT_EQ(hud.messageLines(), (Lines{"F1: help"})) << "it does not expire";
    // A completed board ends the offer, and a later entry to board 0 does not bring it back.
    hud.onTokenEvent(event(TokenEventType::GoalReached, 1, 9));
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 2, 0));
    EXPECT_TRUE(hud.messageLines().empty());
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 0, 0));
    EXPECT_TRUE(hud.messageLines().empty());
}

TEST_F(HudStateTest, ContinueIsOfferedOnTheFirstBoardUntilTheRunLeavesIt) {
    hud.start(0, 0);
    // Takes a zero-based board: 2 reads as board 3.
    hud.offerContinue(2);
    EXPECT_EQ(hud.messageLines(), (Lines{"Press N to continue at board 3"}));
    hud.onTokenEvent(event(TokenEventType::Restarted, 0, 0, RestartCause::Fire));
    // A restart message posted after the offer still lists above it.
    EXPECT_EQ(hud.messageLines().back(), "Press N to continue at board 3") << "the offer comes last";
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 1, 0));
    // Leaving board 0 withdraws the offer, and 3.0 s lets the fire message expire, so the list
    // ends empty.
    hud.update(3.0);
    EXPECT_TRUE(hud.messageLines().empty());
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 0, 0));
    EXPECT_TRUE(hud.messageLines().empty()) << "back on the first board later in the run";
}

TEST_F(HudStateTest, AnUnplayableBoardSaysWhyForAsLongAsTheBlockIsOnIt) {
    unplayable[0] = "Board 1 has no start and no goal";
    unplayable[2] = "Board 3 has no goal";
    hud.start(0, 0);
    hud.offerContinue(1);
    // Board 0's reason lists before the continue offer.
    EXPECT_EQ(hud.messageLines(), (Lines{"Board 1 has no start and no goal", "Press N to continue at board 2"}));
    // Board 1 has no reason in the fixture, and leaving board 0 withdraws the offer too.
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 1, 0));
    EXPECT_TRUE(hud.messageLines().empty());
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 2, 0));
    hud.update(60.0);
    EXPECT_EQ(hud.messageLines(), (Lines{"Board 3 has no goal"})) << "it does not expire";
    hud.onTokenEvent(event(TokenEventType::Restarted, 2, 0, RestartCause::Fire));
    // A message posted by an event lists before the board's reason, which stays last.
    EXPECT_EQ(hud.messageLines(), (Lines{"Wood burns on fire: board restarts", "Board 3 has no goal"}));
    hud.onTokenEvent(event(TokenEventType::BoardEntered, 1, 0));
    // Leaving board 2 drops its reason, and the fire message expires after messageSeconds.
    hud.update(HudState::messageSeconds);
    EXPECT_TRUE(hud.messageLines().empty());
}

TEST_F(HudStateTest, ParIsAskedOncePerEntryNotPerFrame) {
    hud.start(0, 0);
    // A hundred frames of update and statusLines after start ask facts for board 0 only once.
    for (int frame = 0; frame < 100; ++frame) {
        hud.update(0.016);
        hud.statusLines();
    }
    EXPECT_EQ(factsAsked[0], 1);
}

// A display redraws what it laid out while the revision stays: every step
// that changes a line must change it, and a step that changes none (time
// passing with no message expiring) keeps it.
TEST_F(HudStateTest, RevisionChangesWheneverTheLinesDo) {
    // Muting twice and the short updates are steps meant to leave every line as it was; all the
    // others change at least one list.
    const std::function<void()> steps[] = {
        [&] { hud.start(0, 0); },
        [&] { hud.onTokenEvent(event(TokenEventType::RollLanded, 0, 1)); },
        [&] { hud.update(0.5); },
        [&] { hud.offerContinue(2); },
        [&] { hud.onTokenEvent(event(TokenEventType::Restarted, 0, 0, RestartCause::Fire)); },
        [&] { hud.update(1.0); },
        [&] { hud.update(1.5); },
        [&] { hud.onTokenEvent(event(TokenEventType::BoardEntered, 1, 0)); },
        [&] { hud.setSoundMuted(true); },
        [&] { hud.setSoundMuted(true); },
        [&] { hud.offerHelp(); },
        [&] { hud.onTokenEvent(event(TokenEventType::GoalReached, 1, 7)); },
        [&] { hud.onTokenEvent(event(TokenEventType::BoardEntered, 2, 0)); },
        [&] { hud.update(0.5); },
        [&] { hud.update(0.5); },
        [&] { hud.setSoundMuted(false); },
        [&] { hud.update(5.0); },
        [&] { hud.onTokenEvent(event(TokenEventType::GoalReached, 2, 7)); },
        [&] { hud.onTokenEvent(event(TokenEventType::BoardEntered, 0, 0)); },
        [&] { hud.onTokenEvent(event(TokenEventType::RollStarted, 0, 1)); },
        [&] { hud.offerContinue(std::nullopt); },
    };
    // The revision is checked only on steps that change a line; the count of other steps shows
    // that the sequence holds some.
    int unchangedSteps = 0;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Lines statusBefore = hud.statusLines();
        const Lines messagesBefore = hud.messageLines();
        const Lines cardBefore = hud.cardLines();
        const std::uint64_t revisionBefore = hud.revision();
        steps[i]();
        // All three lists are compared, since any one of them is laid out from the same revision.
        const bool linesChanged =
            hud.statusLines() != statusBefore || hud.messageLines() != messagesBefore || hud.cardLines() != cardBefore;
        if (linesChanged) {
            EXPECT_NE(hud.revision(), revisionBefore) << "step " << i;
        } else {
            ++unchangedSteps;
        }
    }
    const std::uint64_t settled = hud.revision();
    // After the last step no message or card is left to expire in 0.25 s, so the revision stays.
    hud.update(0.25);
    EXPECT_EQ(hud.revision(), settled) << "nothing expired, nothing to lay out again";
    EXPECT_GT(unchangedSteps, 0) << "the steps should include one that changes no line";
}

}  // namespace

namespace {

// The game's display and an edited board's try take turns on the screen,
// drawn by one overlay that keeps its layout while the revision stays: two
// states, each changed as often as the other, must never share one.
TEST(HudStateRevision, NoTwoStatesShareARevision) {
    // Default BoardFacts for every board.
    const auto facts = [](std::size_t) { return BoardFacts{}; };
    HudState game(facts);
    // Held by unique_ptr so that a new state can be built in its place below.
    auto tried = std::make_unique<HudState>(facts);
    // Revisions differ from construction on, and stay different after the same number of starts on
    // each state.
    EXPECT_NE(game.revision(), tried->revision());
    for (int step = 0; step < 3; ++step) {
        game.start(0, 0);
        tried->start(0, 0);
        EXPECT_NE(game.revision(), tried->revision()) << step;
    }
    const std::uint64_t shown = tried->revision();
    // A state built where the old one was destroyed must not reuse the revision last shown.
    tried = std::make_unique<HudState>(facts);
    tried->start(0, 0);
    EXPECT_NE(tried->revision(), shown) << "a new state where an old one was";
    EXPECT_NE(tried->revision(), game.revision());
}

}  // namespace
