#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "board/BoardMeasures.h"
#include "board/ListFileReader.h"
#include "board/RulePlayer.h"
#include "board/Solver.h"
#include "scene/BoardFraming.h"
#include "tests/support/PictureShapes.h"
#include "tests/unit/FollowHints.h"

namespace {

// The shipped pack, read as the game reads it: list paths are relative to
// the data folder.
const std::string dataDir = std::string(TUMBLEFORD_SOURCE_DIR) + "/data";

struct PackLevel {
    std::string path;
    LevelFileContent content;
    BoardLayout board;
};

std::vector<PackLevel> readPack() {
    std::vector<PackLevel> pack;
    const ListFileContent list = readListFile(dataDir + "/levels/levels.data");
    EXPECT_TRUE(list.opened);
    for (const ListedLevel& level : list.levels) {
        PackLevel entry{level.path, readLevelFile(dataDir + "/" + level.path), {}};
        entry.board = BoardLayout::fromContent(entry.content);
        pack.push_back(entry);
    }
    return pack;
}

// Every code of one type replaced by another: the board as it would be
// without its fire, water or change tiles.
BoardLayout withEvery(BoardLayout board, int type, int replacement) {
    for (auto& column : board.types) {
        for (int& cell : column) {
            if (cell == type) cell = replacement;
        }
    }
    return board;
}

// The shadow map only covers the corner of the world where x + z <= 20.
constexpr int shadowedCorner = 20;
constexpr int easiestAtMost = 6;
constexpr int hardestAtLeast = 38;
constexpr std::size_t packSizeAtLeast = 33;

// A board runs the pack's old way when its goal lies at least this many
// columns right of its start and this many rows further back.
constexpr int oldWayMargin = 3;
bool runsLowerLeftToBackRight(const BoardLayout& board) {
    return board.goal.x - board.start.x >= oldWayMargin && board.start.z - board.goal.z >= oldWayMargin;
}

// The pack grows by ideas, not by length alone: it opens on a short board,
// every hazard or change tile on a board makes a difference to it, the
// goal lies in many directions, the second half asks for detours, and the
// longest board stays long.
TEST(LevelPack, EveryBoardIsSolvableAndAsksForWhatItHolds) {
    const std::vector<PackLevel> pack = readPack();
    ASSERT_GE(pack.size(), packSizeAtLeast);
    int longest = 0;
    std::size_t otherWays = 0;
    int detourHeavyInSecondHalf = 0;
    for (std::size_t index = 0; index < pack.size(); ++index) {
        const PackLevel& level = pack[index];
        ASSERT_TRUE(level.content.opened) << level.path;
        const BoardMeasures measures = measureBoard(level.board);
        ASSERT_TRUE(measures.solvable) << level.path;
        if (index == 0) {
            EXPECT_LE(measures.par, easiestAtMost) << level.path;
        }
        EXPECT_EQ(measures.kindsThatMatter, measures.kindsPresent) << level.path;
        longest = std::max(longest, measures.par);
        otherWays += !runsLowerLeftToBackRight(level.board);
        const bool detourHeavy = measures.detours * 4 >= measures.par;
        detourHeavyInSecondHalf += index >= pack.size() / 2 && detourHeavy;
    }
    EXPECT_GE(otherWays * 3, pack.size()) << otherWays << " of " << pack.size() << " boards run another way";
    EXPECT_GE(detourHeavyInSecondHalf, 4);
    EXPECT_GE(longest, hardestAtLeast);
}

// At each board's start the whole board and the goal's flag are on screen
// at every shape, framed as the level tool frames them: the camera keeps the
// block's start where its start view shows the origin.
TEST(LevelPack, EveryBoardIsWhollyInViewAtItsStartAtEveryShape) {
    const std::vector<PackLevel> pack = readPack();
    ASSERT_FALSE(pack.empty());
    for (const PictureShape& shape : pictureShapes) {
        const viewGeometry::PictureSize picture = framingPicture(shape.width, shape.height);
        for (const PackLevel& level : pack) {
            const BoardFraming framing = frameBoard(level.board, picture);
            std::string outOfView;
            for (const GridCell& cell : framing.tilesOutOfView) {
                outOfView += " (" + std::to_string(cell.x) + "," + std::to_string(cell.z) + ")";
            }
            const std::string where = level.path + " at " + shape.name;
            EXPECT_GT(framing.tiles, 0) << where;
            EXPECT_EQ(framing.tilesInView, framing.tiles) << where << " out of view or hidden:" << outOfView;
            EXPECT_TRUE(framing.goalInView) << where;
        }
    }
}

// The special tiles matter on the later boards: on some the shortest
// solution must pass through a change tile (with stone in their place the
// board cannot be solved, or takes longer), on some fire and on some water
// lengthen the route (with stone in their place it is shorter).
TEST(LevelPack, LaterBoardsNeedTheirSpecialTiles) {
    const std::vector<PackLevel> pack = readPack();
    ASSERT_GE(pack.size(), packSizeAtLeast);
    int needChange = 0;
    int shapedByFire = 0;
    int shapedByWater = 0;
    for (std::size_t index = pack.size() / 2; index < pack.size(); ++index) {
        const BoardLayout& board = pack[index].board;
        const Solution solution = solveLevel(board);
        ASSERT_TRUE(solution.solvable) << pack[index].path;
        const Solution noChange = solveLevel(withEvery(board, SquareType::Change, SquareType::Stone));
        const Solution noFire = solveLevel(withEvery(board, SquareType::Fire, SquareType::Stone));
        const Solution noWater = solveLevel(withEvery(board, SquareType::Water, SquareType::Stone));
        needChange += !noChange.solvable || noChange.moves > solution.moves;
        shapedByFire += noFire.solvable && noFire.moves < solution.moves;
        shapedByWater += noWater.solvable && noWater.moves < solution.moves;
    }
    EXPECT_GT(needChange, 0);
    EXPECT_GT(shapedByFire, 0);
    EXPECT_GT(shapedByWater, 0);
}

TEST(LevelPack, FilesAreCleanAndBoardsStayInTheShadowedCorner) {
    const std::vector<PackLevel> pack = readPack();
    ASSERT_FALSE(pack.empty());
    const GridCell firstStart = pack.front().board.start;
    EXPECT_LE(firstStart.x, 1);
    EXPECT_LE(firstStart.z, 1);
    int tilesOfType[SquareType::Change + 1] = {};
    for (const PackLevel& level : pack) {
        EXPECT_TRUE(level.content.ignored.empty()) << level.path;
        int starts = 0;
        int goals = 0;
        for (const SquareLine& square : level.content.squares) {
            EXPECT_LE(square.x + square.z, shadowedCorner) << level.path << " line " << square.lineNumber;
            EXPECT_TRUE(square.type >= SquareType::Stone && square.type <= SquareType::Change)
                << level.path << " line " << square.lineNumber;
            if (square.type >= 0 && square.type <= SquareType::Change) ++tilesOfType[square.type];
            starts += square.type == SquareType::Start;
            goals += square.type == SquareType::Goal;
        }
        EXPECT_EQ(starts, 1) << level.path;
        EXPECT_EQ(goals, 1) << level.path;
    }
    EXPECT_GT(tilesOfType[SquareType::Fire], 0);
    EXPECT_GT(tilesOfType[SquareType::Water], 0);
    EXPECT_GT(tilesOfType[SquareType::Change], 0);
}

// The pack played end to end with the solver's paths through the rules:
// each path ends on its goal, the next level follows, and after the last
// level the first comes back.
TEST(LevelPack, SolutionsPlayThroughThePackBackToTheFirstLevel) {
    const std::vector<PackLevel> pack = readPack();
    ASSERT_FALSE(pack.empty());
    std::vector<const BoardLayout*> boards;
    for (const PackLevel& level : pack) boards.push_back(&level.board);
    RulePlayer player(boards);
    for (std::size_t index = 0; index < pack.size(); ++index) {
        ASSERT_EQ(player.index, index);
        const std::string path = solveLevel(pack[index].board).path;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const MoveReport report = player.move(*directionFromLetter(path[i]));
            ASSERT_TRUE(report.accepted) << pack[index].path << " move " << i;
            ASSERT_FALSE(report.restarted) << pack[index].path << " move " << i;
            ASSERT_EQ(report.reachedGoal, i + 1 == path.size()) << pack[index].path << " move " << i;
        }
    }
    EXPECT_EQ(player.index, 0u);
}

// From places on every board (some along its shortest solution, where the
// material changes, each followed by a few random rolls that may change the
// material or restart the board again), following the hints reaches the
// goal in exactly the moves the solver counts from there, and no roll from
// there could do better.
TEST(LevelPack, HintsFromAnywhereReachTheGoalInTheFewestMoves) {
    const std::vector<PackLevel> pack = readPack();
    ASSERT_GE(pack.size(), packSizeAtLeast);
    std::mt19937 random(19);
    constexpr int placesPerBoard = 16;
    constexpr int randomRollsAtMost = 12;
    int placesInRock = 0;
    for (const PackLevel& level : pack) {
        const BoardLayout& board = level.board;
        const std::string par = solveLevel(board).path;
        ASSERT_FALSE(par.empty()) << level.path;
        for (int place = 0; place < placesPerBoard; ++place) {
            RulePlayer player({&board});
            // Short of the last move, which would leave the board.
            const std::size_t alongPar = random() % par.size();
            for (std::size_t i = 0; i < alongPar; ++i) player.move(*directionFromLetter(par[i]));
            const int randomRolls = static_cast<int>(random() % (randomRollsAtMost + 1));
            std::string walk = par.substr(0, alongPar) + ' ';
            for (int roll = 0; roll < randomRolls; ++roll) {
                const RollDirection direction = allDirections[random() % allDirections.size()];
                if (rollOnce(board, player.cubeA, player.cubeB, player.material, direction).reachesGoal) continue;
                if (player.move(direction).accepted) walk += moveLetter(direction);
            }
            placesInRock += player.material == TokenMaterial::Rock;
            const std::string where = level.path + " after " + walk;

            const Solution remaining = solveFrom(board, player.cubeA, player.cubeB, player.material);
            ASSERT_TRUE(remaining.solvable) << where;
            const HintedRun run = followHints(player, remaining.moves + 1);
            EXPECT_TRUE(run.reachedGoal) << where;
            EXPECT_EQ(run.moves, remaining.moves) << where;
            for (RollDirection direction : allDirections) {
                const RollResult roll = rollOnce(board, player.cubeA, player.cubeB, player.material, direction);
                if (!roll.accepted) continue;
                if (roll.reachesGoal) {
                    EXPECT_EQ(remaining.moves, 1) << where;
                    continue;
                }
                const CubePair start = startPose(board.start);
                const Solution after = roll.restarts ? solveFrom(board, start.a, start.b, TokenMaterial::Wood)
                                                     : solveFrom(board, roll.cubeA, roll.cubeB, roll.material);
                if (!after.solvable) continue;
                EXPECT_GE(after.moves + 1, remaining.moves) << where << moveLetter(direction);
            }
        }
    }
    EXPECT_GT(placesInRock, 0);
}

}  // namespace
