#include <gtest/gtest.h>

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
    std::vector<bool> accepted;
    for (char step : steps) {
        if (step == 'Z') {
            accepted.push_back(player.undo());
        } else if (step == 'X') {
            player.restart();
            accepted.push_back(true);
        } else {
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
    std::size_t board;
};

struct UndoCase {
    const char* name;
    std::vector<std::string> art;
    std::string steps;
    bool lastAccepted;
    Expected end;
};

// Row 0: S # # C # F W #; row 1 stone. Start (0,0).
const std::vector<std::string> changeRow = {"S##C#FW#", "########"};
// Start (0,0), goal at (3,0), a second copy of the board after it.
const std::vector<std::string> goalRow = {"S##G", "####"};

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
    {"restart clears the history", changeRow, "RRXZ", false, {{0, 0, low}, {0, 0, high}, TokenMaterial::Wood, 0, 0}},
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

TEST(UndoAndRestart, EndInTheStateBeforeTheRollsTheyTakeBack) {
    for (const UndoCase& c : undoCases) {
        const BoardLayout board = boardFromArt(c.art);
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

// Every roll of a long random walk undone again, in reverse: the block comes
// back through exactly the states it passed, fire and water restarts too.
TEST(UndoAndRestart, UndoingAWholeWalkRetracesItExactly) {
    BoardLayout board = boardFromArt({"#C##F#W#", "S##C#F#W", "#W#C##F#", "####C###"});
    // No goal on the board: a goal would leave it and clear the history.
    board.goal = {40, 40};
    RulePlayer player({&board});
    struct Seen {
        CubeCell a, b;
        TokenMaterial material;
        int moves;
    };
    std::vector<Seen> seen{{player.cubeA, player.cubeB, player.material, player.moves}};
    unsigned state = 12345;
    for (int step = 0; step < 400; ++step) {
        state = state * 1103515245u + 12345u;
        if (player.move(allDirections[(state >> 16) % 4]).accepted) {
            seen.push_back({player.cubeA, player.cubeB, player.material, player.moves});
        }
    }
    ASSERT_GT(seen.size(), 100u);
    for (std::size_t i = seen.size() - 1; i-- > 0;) {
        ASSERT_TRUE(player.undo()) << "undo " << i;
        EXPECT_EQ(player.cubeA, seen[i].a) << "undo " << i;
        EXPECT_EQ(player.cubeB, seen[i].b) << "undo " << i;
        EXPECT_EQ(player.material, seen[i].material) << "undo " << i;
        EXPECT_EQ(player.moves, seen[i].moves) << "undo " << i;
    }
    EXPECT_FALSE(player.undo());
}

}  // namespace
