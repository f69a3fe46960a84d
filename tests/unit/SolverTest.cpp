#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/RulePlayer.h"
#include "board/Solver.h"
#include "tests/unit/BoardArt.h"
#include "tests/unit/FollowHints.h"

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

// Hints from states other than the start: the shortest way on may need the
// change tile, or a roll into water that starts the board again.
TEST(Solver, HintsFromAnywhereOnTheBoard) {
    constexpr int low = BlockGeometry::lowHeight;
    constexpr int high = BlockGeometry::highHeight;
    struct Case {
        const char* name;
        std::vector<std::string> art;
        CubeCell a;
        CubeCell b;
        TokenMaterial material;
        std::optional<RollDirection> hint;
        int remaining;
        int restarts;
    };
    const Case cases[] = {
        // Only rock crosses the fire; standing up on the change tile makes it.
        {"onto the change tile into rock",
         {"S##C#FF##G"},
         {1, 0, low},
         {2, 0, low},
         TokenMaterial::Wood,
         RollDirection::Right,
         5,
         0},
        // Upright on it in wood already: off and back on again.
        {"on the change tile in wood",
         {"S##C#FF##G"},
         {3, 0, low},
         {3, 0, high},
         TokenMaterial::Wood,
         RollDirection::Left,
         6,
         0},
        // Rock cut off behind water: sinking is the way back to the start.
        {"rock sinks to start again",
         {"S##GW###"},
         {7, 0, low},
         {7, 0, high},
         TokenMaterial::Rock,
         RollDirection::Left,
         4,
         1},
        // The same place in wood: nothing sends wood back, and on this side
        // of the goal the block never stands upright on it.
        {"wood cut off", {"S##GW###"}, {7, 0, low}, {7, 0, high}, TokenMaterial::Wood, std::nullopt, 0, 0},
        {"lying", {"S##G"}, {1, 0, low}, {2, 0, low}, TokenMaterial::Wood, RollDirection::Right, 1, 0},
        {"upright on the goal", {"S##G"}, {3, 0, low}, {3, 0, high}, TokenMaterial::Wood, std::nullopt, 0, 0},
        {"goal behind a gap", {"S#.G"}, {0, 0, low}, {0, 0, high}, TokenMaterial::Wood, std::nullopt, 0, 0},
        {"off the grid", {"S##G"}, {-1, 0, low}, {-1, 0, high}, TokenMaterial::Wood, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        const BoardLayout board = boardFromArt(c.art);
        EXPECT_EQ(hintFrom(board, c.a, c.b, c.material), c.hint) << c.name;
        if (!c.hint) continue;
        RulePlayer player({&board});
        player.cubeA = c.a;
        player.cubeB = c.b;
        player.material = c.material;
        const HintedRun run = followHints(player, c.remaining + 1);
        EXPECT_TRUE(run.reachedGoal) << c.name;
        EXPECT_EQ(run.moves, c.remaining) << c.name;
        EXPECT_EQ(run.restarts, c.restarts) << c.name;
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
