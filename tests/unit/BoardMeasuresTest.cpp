#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardMeasures.h"
#include "board/RulePlayer.h"
#include "tests/unit/BoardArt.h"

namespace {

// Boards small enough to check by hand; the comments give the reasoning.
TEST(BoardMeasures, SmallBoardsWithKnownMeasures) {
    struct Case {
        const char* name;
        std::vector<std::string> art;
        bool solvable;
        int par;
        std::vector<int> present;
        std::vector<int> matter;
        int detours;
        int switches;
        std::size_t reachable;
        std::uint64_t solutions;
    };
    const Case cases[] = {
        // Upright on x 0, lying on 1-2, upright on the goal: the lying block
        // can only roll back, so two states and one way.
        {"straight", {"S##G"}, true, 2, {}, {}, 0, 0, 2, 1},
        // Only rock crosses the fire, and only the change tile makes rock;
        // the fire itself costs nothing (all stone, the way is as long).
        {"change matters, fire does not",
         {"S##C#FF##G"},
         true,
         6,
         {SquareType::Fire, SquareType::Change},
         {SquareType::Change},
         0,
         1,
         0,
         1},
        // The block is wood throughout: water never sinks it.
        {"water without change", {"S##G", "W..."}, true, 2, {SquareType::Water}, {}, 0, 0, 0, 1},
        // Water after the fire sinks the rock the fire needs: unsolvable.
        // With the water as stone the rock crosses; with the fire as stone
        // the block goes back to the change tile to be wood again; without
        // the change tile it is still unsolvable, so that does not matter.
        {"water closes the way",
         {"S##C#FF#WG"},
         false,
         0,
         {SquareType::Fire, SquareType::Water, SquareType::Change},
         {SquareType::Fire, SquareType::Water},
         0,
         0,
         0,
         0},
        // Lying towards the goal ends on fire, so the way starts by going
        // down, away from the goal: one detour, then round and back up.
        {"round the fire", {"S#FG", "####", "####"}, true, 5, {SquareType::Fire}, {SquareType::Fire}, 1, 0, 0, 0},
        {"nowhere to go", {"S"}, false, 0, {}, {}, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardMeasures measures = measureBoard(boardFromArt(c.art));
        EXPECT_EQ(measures.solvable, c.solvable);
        EXPECT_EQ(measures.par, c.par);
        EXPECT_EQ(measures.kindsPresent, c.present);
        EXPECT_EQ(measures.kindsThatMatter, c.matter);
        EXPECT_EQ(measures.detours, c.detours);
        EXPECT_EQ(measures.switches, c.switches);
        // Zero where the count is left to the brute force below.
        if (c.reachable != 0) {
            EXPECT_EQ(measures.reachableStates, c.reachable);
        }
        if (c.solutions != 0) {
            EXPECT_EQ(measures.shortestSolutions, c.solutions);
        }
    }
}

// Every roll sequence of the par's length, played by the game's rules: the
// ones that reach the goal on their last roll are the shortest solutions.
struct BruteForce {
    std::uint64_t solutions = 0;
    int fewestDetours = -1;
    int fewestSwitches = -1;
};

BruteForce playEverySequence(const BoardLayout& board, int par) {
    BruteForce found;
    const char letters[] = {'L', 'R', 'U', 'D'};
    std::uint64_t sequences = 1;
    for (int roll = 0; roll < par; ++roll) sequences *= 4;
    for (std::uint64_t sequence = 0; sequence < sequences; ++sequence) {
        RulePlayer player({&board});
        int detours = 0;
        int switches = 0;
        std::uint64_t digits = sequence;
        bool solved = false;
        for (int roll = 0; roll < par; ++roll) {
            const int before = distanceToGoal(player.cubeA, player.cubeB, board.goal);
            const TokenMaterial material = player.material;
            const MoveReport report = player.move(*directionFromLetter(letters[digits % 4]));
            digits /= 4;
            if (!report.accepted) break;
            if (report.reachedGoal) {
                solved = roll + 1 == par;
                break;
            }
            detours += distanceToGoal(player.cubeA, player.cubeB, board.goal) > before ? 1 : 0;
            switches += !report.restarted && player.material != material ? 1 : 0;
        }
        if (!solved) continue;
        ++found.solutions;
        if (found.fewestDetours == -1 || detours < found.fewestDetours) found.fewestDetours = detours;
        if (found.fewestSwitches == -1 || switches < found.fewestSwitches) found.fewestSwitches = switches;
    }
    return found;
}

TEST(BoardMeasures, ShortestSolutionsDetoursAndSwitchesAgreeWithEveryRollSequence) {
    const std::vector<std::vector<std::string>> boards = {
        {"S#FG", "####", "####"}, {"S###", "####", "####", "###G"}, {"S##C#", "##F##", "#W###", "###FG"},
        {"S##C#FF##G"},           {"S#####", "######", "#####G"},
    };
    for (const auto& art : boards) {
        const BoardLayout board = boardFromArt(art);
        const BoardMeasures measures = measureBoard(board);
        ASSERT_TRUE(measures.solvable) << art.front();
        ASSERT_LE(measures.par, 9) << "too long to play every sequence";
        const BruteForce brute = playEverySequence(board, measures.par);
        EXPECT_EQ(measures.shortestSolutions, brute.solutions) << art.front();
        EXPECT_EQ(measures.detours, brute.fewestDetours) << art.front();
        EXPECT_EQ(measures.switches, brute.fewestSwitches) << art.front();
    }
}

}  // namespace
