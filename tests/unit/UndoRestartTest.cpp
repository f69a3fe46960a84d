/*
 * Checks `RulePlayer`'s undo history and restart key by replaying step strings and comparing the
 * final pose, material, move count and board index. Each table case runs on a pack holding the
 * same layout twice, so a reached goal moves `index` from 0 to 1. A second table covers undo
 * straight after a restart, which brings the cleared attempt back just once. A seeded random walk
 * then undoes every accepted roll in reverse, with and without restarts that are at once taken
 * back, and expects the exact states it passed.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "board/RulePlayer.h"
#include "tests/unit/BoardArt.h"

namespace {

constexpr int low = BlockGeometry::lowHeight;
constexpr int high = BlockGeometry::highHeight;

// Plays a replay string: L R U D roll, Z undoes, X restarts. Returns whether
// each step was accepted.
std::vector<bool> play(RulePlayer& player, const std::string& steps) {
    // One entry per step, so the last entry belongs to the final letter of the string.
    std::vector<bool> accepted;
    for (char step : steps) {
        if (step == 'Z') {
            // Undo reports false when there is nothing to take back.
            accepted.push_back(player.undo());
        } else if (step == 'X') {
            player.restart();
            // Restart has no result to report, so it always counts as accepted.
            accepted.push_back(true);
        } else {
            // `directionFromLetter` is dereferenced without a check, so only L, R, U and D may
            // appear besides Z and X.
            accepted.push_back(player.move(*directionFromLetter(step)).accepted);
        }
    }
    return accepted;
}

struct Expected {
    CubeCell a;
    CubeCell b;
    TokenMaterial material;
    int moves;
    // Compared with `player.index`: 1 means a goal was reached on the first board.
    std::size_t board;
};

struct UndoCase {
    const char* name;
    std::vector<std::string> art;
    std::string steps;
    // Only the final step's acceptance is checked; earlier steps are not.
    bool lastAccepted;
    Expected end;
};

// Row 0: S # # C # F W #; row 1 stone. Start (0,0).
const std::vector<std::string> changeRow = {"S##C#FW#", "########"};
// Start (0,0), goal at (3,0), a second copy of the board after it.
const std::vector<std::string> goalRow = {"S##G", "####"};

// Traced on `changeRow`: R tips the upright block onto (1,0)-(2,0), and a second R stands it on
// the change square at (3,0), making it rock. 'RRRRZ' then lies on (5,0)/(4,0) with moves 3, and
// stands on water, which sinks rock and restarts. Undo returns to the lying pose with 3 moves, not
// to the start.
const UndoCase undoCases[] = {
    {"a plain roll goes back to the start",
     changeRow,
     "RZ",
     true,
     {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 0}},
    {"two undos take back two rolls in order",
     changeRow,
     "RDZ",
     true,
     {{1, 0, low}, {2, 0, low}, TokenMaterial::Wood, 1, 0}},
    {"undoing the roll onto change gives the wood back",
     changeRow,
     "RRZ",
     true,
     {{1, 0, low}, {2, 0, low}, TokenMaterial::Wood, 1, 0}},
    {"a roll that sank the block is undone to where it stood",
     changeRow,
     "RRRRZ",
     true,
     {{5, 0, low}, {4, 0, low}, TokenMaterial::Rock, 3, 0}},
    {"the sinking itself counts the board from nothing",
     changeRow,
     "RRRR",
     true,
     {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 0}},
    {"nothing to undo at the start", changeRow, "Z", false, {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 0}},
    {"nothing to undo once every roll is undone",
     changeRow,
     "RZZ",
     false,
     {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 0}},
    {"restart puts the block back in wood with no moves",
     changeRow,
     "RRX",
     true,
     {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 0}},
    {"a refused roll is not in the history",
     changeRow,
     "LZ",
     false,
     {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 0}},
    {"a goal clears the history", goalRow, "RRZ", false, {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 1}},
    {"rolls on the next board undo back to its start",
     goalRow,
     "RRRZ",
     true,
     {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 1}},
};

// Undo right after the restart key brings the attempt back; only then.
const UndoCase restartCases[] = {
    {"undo after restart brings the block, its rock and its moves back",
     changeRow,
     "RRXZ",
     true,
     {{3, 0, high}, {3, 0, low}, TokenMaterial::Rock, 2, 0}},
    {"so does the history: a second undo takes back a roll",
     changeRow,
     "RRXZZ",
     true,
     {{1, 0, low}, {2, 0, low}, TokenMaterial::Wood, 1, 0}},
    {"after a sinking, restart and undo keep the fatal roll undoable",
     changeRow,
     "RRRRXZZ",
     true,
     {{5, 0, low}, {4, 0, low}, TokenMaterial::Rock, 3, 0}},
    {"a roll after the restart drops the chance",
     changeRow,
     "RRXRZZ",
     false,
     {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 0}},
    {"a second restart replaces what the first cleared",
     changeRow,
     "RRXXZ",
     false,
     {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 0}},
    {"the attempt comes back only once",
     changeRow,
     "RXZZZ",
     false,
     {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 0}},
    {"a restart of an untouched board leaves nothing to undo",
     changeRow,
     "XZ",
     false,
     {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 0}},
    {"a goal forgets an attempt brought back",
     goalRow,
     "RXZRZ",
     false,
     {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 1}},
};

// Each case gets a fresh layout and player, so no history leaks from one case to the next.
void expectCases(const UndoCase* begin, const UndoCase* end) {
    for (const UndoCase* it = begin; it != end; ++it) {
        const UndoCase& c = *it;
        const BoardLayout board = boardFromArt(c.art);
        // Two entries of one layout, so a goal moves to index 1 and no further goal is reached
        // within these short strings.
        RulePlayer player({&board, &board});
        const std::vector<bool> accepted = play(player, c.steps);
        EXPECT_EQ(accepted.back(), c.lastAccepted) << c.name;
        EXPECT_EQ(player.cubeA, c.end.a) << c.name;
        EXPECT_EQ(player.cubeB, c.end.b) << c.name;
        EXPECT_EQ(player.material, c.end.material) << c.name;
        EXPECT_EQ(player.moves, c.end.moves) << c.name;
        EXPECT_EQ(player.index, c.end.board) << c.name;
    }
}

TEST(UndoAndRestart, EndInTheStateBeforeTheRollsTheyTakeBack) {
    expectCases(std::begin(undoCases), std::end(undoCases));
}

TEST(UndoAndRestart, UndoRightAfterRestartBringsTheAttemptBack) {
    expectCases(std::begin(restartCases), std::end(restartCases));
}

// Every roll of a long random walk undone again, in reverse: the block comes
// back through exactly the states it passed, fire and water restarts too;
// and so it does when restarts taken back at once are sprinkled through the
// walk.
TEST(UndoAndRestart, UndoingAWholeWalkRetracesItExactly) {
    // The shape includes change, fire and water squares, so the walk toggles material and triggers
    // restarts whose undo must be exact too.
    BoardLayout board = boardFromArt({"#C##F#W#", "S##C#F#W", "#W#C##F#", "####C###"});
    // No goal on the board: a goal would leave it and clear the history.
    board.goal = {40, 40};
    struct Seen {
        CubeCell a, b;
        TokenMaterial material;
        int moves;
    };
    const auto seenOf = [](const RulePlayer& player) {
        return Seen{player.cubeA, player.cubeB, player.material, player.moves};
    };
    const auto expectSeen = [](const RulePlayer& player, const Seen& expected, const std::string& where) {
        EXPECT_EQ(player.cubeA, expected.a) << where;
        EXPECT_EQ(player.cubeB, expected.b) << where;
        EXPECT_EQ(player.material, expected.material) << where;
        EXPECT_EQ(player.moves, expected.moves) << where;
    };
    // Zero means no restarts. Seven restarts after every seventh step and undoes that restart at
    // once.
    for (const int restartEvery : {0, 7}) {
        RulePlayer player({&board});
        std::vector<Seen> seen{seenOf(player)};
        // A linear congruential step with a fixed seed keeps the walk the same on every run. Bits
        // 16 and up pick one of the four directions.
        unsigned state = 12345;
        for (int step = 1; step <= 400; ++step) {
            state = state * 1103515245u + 12345u;
            // Only accepted rolls are recorded, because a refused roll leaves no history. Rolls
            // that end in a fire or water restart are accepted, and their recorded state is the
            // start pose.
            if (player.move(allDirections[(state >> 16) % 4]).accepted) seen.push_back(seenOf(player));
            if (restartEvery != 0 && step % restartEvery == 0) {
                player.restart();
                // An immediate undo must cancel the restart and leave the last recorded state,
                // adding nothing to the history.
                ASSERT_TRUE(player.undo()) << "restart at step " << step;
                expectSeen(player, seen.back(), "restart at step " + std::to_string(step));
            }
        }
        // Guards against a walk that mostly bumped into edges and so tests little.
        ASSERT_GT(seen.size(), 100u);
        // `i-- > 0` starts at the second-to-last state and ends at 0, the starting state, so each
        // undo is checked against the state just before it.
        for (std::size_t i = seen.size() - 1; i-- > 0;) {
            ASSERT_TRUE(player.undo()) << "undo " << i;
            expectSeen(player, seen[i],
                       "restarts every " + std::to_string(restartEvery) + ", undo " + std::to_string(i));
        }
        // Every recorded roll has been undone, so the history must now be empty.
        EXPECT_FALSE(player.undo());
    }
}

}  // namespace
