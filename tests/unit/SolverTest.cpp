#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/RulePlayer.h"
#include "board/Solver.h"
#include "tests/unit/BoardArt.h"

namespace {

// Plays a path on one board and says whether its last move, and only its
// last, reached the goal.
bool pathSolves(const BoardLayout& board, const std::string& path) {
    RulePlayer player({&board});
    for (std::size_t i = 0; i < path.size(); ++i) {
        const MoveReport report = player.move(*directionFromLetter(path[i]));
        if (!report.accepted) return false;
        if (report.reachedGoal) return i + 1 == path.size();
    }
    return false;
}

TEST(Solver, SmallBoardsWithKnownAnswers) {
    struct Case {
        const char* name;
        std::vector<std::string> art;
        bool solvable;
        int moves;
    };
    const Case cases[] = {
        {"straight", {"S##G"}, true, 2},
        {"goal behind a gap", {"S#.G"}, false, 0},
        // Lying on fire in wood restarts, so the straight way is closed and
        // the block rolls round on its side: D R R R U.
        {"round the fire", {"S#FG", "####", "####"}, true, 5},
        // Water blocks rock, fire blocks wood: the change square makes rock
        // to cross the fire, then water sends rock back to the start.
        {"fire needs rock", {"S##C#FF##G"}, true, 6},
        {"water after fire", {"S##C#FF#WG"}, false, 0},
        // No Goal line: the goal is (0, 0), the start.
        {"goal at the origin", {"S##"}, true, 2},
    };
    for (const Case& c : cases) {
        const BoardLayout board = boardFromArt(c.art);
        const Solution solution = solveLevel(board);
        EXPECT_EQ(solution.solvable, c.solvable) << c.name;
        if (!c.solvable) continue;
        EXPECT_EQ(solution.moves, c.moves) << c.name << ": " << solution.path;
        EXPECT_EQ(static_cast<int>(solution.path.size()), solution.moves) << c.name;
        EXPECT_TRUE(pathSolves(board, solution.path)) << c.name << ": " << solution.path;
    }
}

// Whether any sequence of exactly `depth` more moves from the player's state
// reaches the goal, by trying them all.
bool solvableWithin(const RulePlayer& player, int depth) {
    if (depth == 0) return false;
    for (RollDirection direction : allDirections) {
        RulePlayer next = player;
        const MoveReport report = next.move(direction);
        if (!report.accepted) continue;
        if (report.reachedGoal || solvableWithin(next, depth - 1)) return true;
    }
    return false;
}

// On random small boards, breadth-first search must agree with trying every
// move sequence: no shorter solution exists, and every board it calls
// unsolvable has none within the bound either.
TEST(Solver, AgreesWithExhaustiveSearchOnRandomBoards) {
    std::mt19937 random(20240611);
    const char tiles[] = "#####.FWC";
    const int maxDepth = 9;
    int solvedBoards = 0;
    for (int round = 0; round < 150; ++round) {
        std::vector<std::string> art(5, std::string(6, '#'));
        for (std::string& row : art) {
            for (char& c : row) c = tiles[random() % (sizeof tiles - 1)];
        }
        art[0][0] = 'S';
        art[4][5] = 'G';
        const BoardLayout board = boardFromArt(art);
        const Solution solution = solveLevel(board);
        RulePlayer player({&board});
        if (solution.solvable && solution.moves <= maxDepth) {
            ++solvedBoards;
            EXPECT_TRUE(pathSolves(board, solution.path)) << solution.path;
            EXPECT_FALSE(solvableWithin(player, solution.moves - 1)) << "shorter than " << solution.path;
        } else {
            EXPECT_FALSE(solvableWithin(player, maxDepth));
        }
    }
    EXPECT_GT(solvedBoards, 5) << "the random boards should exercise solvable cases too";
}

}  // namespace
