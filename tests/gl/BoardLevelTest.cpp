/*
 * Exercises Level's grid and its start and goal tracking, the square models each type code loads,
 * and LevelList reading a list file through the ResourceManager's level cache, including missing
 * and empty files. Tests that need generated models skip when the data folder lacks them, and the
 * console checks capture stdout to match the exact messages.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "board/Level.h"
#include "board/LevelList.h"
#include "board/Square.h"
#include "resources/ResourceManager.h"
#include "scene/SceneModels.h"
#include "tests/support/TempDir.h"

namespace {

bool boardModelsPresent() {
    return std::filesystem::exists("models/cube/square.md2");
}

// stdout of one call, as gtest captures it.
template <typename Action>
std::string consoleOf(Action action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

TEST(BoardLevel, GridIsTotalAndIgnoresCellsOutsideIt) {
    Level level;
    level.setSquareType(0, 0, 1);
    level.setSquareType(49, 49, 3);
    // Cells off the 50 by 50 grid, out to the int limits, must be ignored rather than stored or
    // wrapped.
    for (int x : {-1, 50, INT_MIN, INT_MAX}) level.setSquareType(x, 0, 4);
    for (int z : {-1, 50}) level.setSquareType(0, z, 5);
    struct Case {
        int x, z, type;
    };
    // Every read off the grid or on an unset cell gives type 0.
    const Case cases[] = {{0, 0, 1}, {49, 49, 3}, {-1, 0, 0}, {0, -1, 0}, {50, 0, 0}, {0, 50, 0}, {7, 3, 0}};
    for (const Case& c : cases) EXPECT_EQ(level.typeAt(c.x, c.z), c.type) << c.x << "," << c.z;
    EXPECT_EQ(level.start(), (GridCell{0, 0}));
    EXPECT_EQ(level.goal(), (GridCell{0, 0}));
    // A square only where a type was given, at its own cell.
    level.setSquareType(3, 7, 1);
    ASSERT_NE(level.squareAt(3, 7), nullptr);
    EXPECT_EQ(level.squareAt(3, 7)->gridX, 3);
    EXPECT_EQ(level.squareAt(3, 7)->gridZ, 7);
    EXPECT_EQ(level.squareAt(7, 3), nullptr);
    EXPECT_EQ(level.squareAt(-1, 0), nullptr);
}

TEST(BoardLevel, StartAndGoalAreTheLastSetAndOutliveTheirSquares) {
    Level level;
    level.setSquareType(1, 1, 4);
    level.setSquareType(2, 3, 4);
    level.setSquareType(5, 5, 5);
    // Clearing the goal's square to 0 leaves goal() on it: the goal is the last cell given type 5
    // and the start the last given type 4, as the earlier (1, 1) shows.
    level.setSquareType(5, 5, 0);
    EXPECT_EQ(level.start(), (GridCell{2, 3}));
    EXPECT_EQ(level.goal(), (GridCell{5, 5}));
    EXPECT_EQ(level.typeAt(1, 1), 4);
    EXPECT_EQ(level.typeAt(5, 5), 0);
}

TEST(BoardLevel, SquaresLoadAndAnimateWhatTheirTypeAsksFor) {
    if (!boardModelsPresent()) GTEST_SKIP() << "board models not generated in this data folder";
    Level level;
    level.setSquareType(3, 7, 2);
    // With a pitch of 4 units, cell (3, 7) centres at world (12, 0, 28); type 2 takes the fire
    // texture and loads no extra model.
    const glm::vec4 origin = level.squareAt(3, 7)->tileModel.modelMatrix * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(origin.x, 12.0f, 1e-4f);
    EXPECT_NEAR(origin.y, 0.0f, 1e-4f);
    EXPECT_NEAR(origin.z, 28.0f, 1e-4f);
    EXPECT_EQ(level.squareAt(3, 7)->tileModel.texture,
              ResourceManager::instance().texture(sceneModels::fireTileTexture));
    EXPECT_EQ(level.squareAt(3, 7)->extraModel.fileData, nullptr);

    // The flag animates through the level's update; a stone tile has nothing to play.
    level.setSquareType(4, 4, 5);
    level.setSquareType(6, 6, 1);
    Square* goal = level.squareAt(4, 4);
    ASSERT_NE(goal->extraModel.fileData, nullptr);
    // Only a square holding the goal type advances its extra model's frameTime; the stone tile at
    // (6, 6) stays at 0.
    level.update(0.05);
    EXPECT_DOUBLE_EQ(goal->extraModel.frameTime, 0.05);
    EXPECT_DOUBLE_EQ(level.squareAt(6, 6)->extraModel.frameTime, 0.0);
    // Set back to empty, the flag stays loaded but no longer advances.
    level.setSquareType(4, 4, 0);
    level.update(0.05);
    EXPECT_DOUBLE_EQ(goal->extraModel.frameTime, 0.05);

    // A code outside the table is stored and loads nothing new.
    level.setSquareType(8, 8, 9);
    EXPECT_EQ(level.typeAt(8, 8), 9);
    EXPECT_EQ(level.squareAt(8, 8)->tileModel.mesh, nullptr);
    // A stone square changed to an unknown code keeps the mesh it already loaded.
    level.setSquareType(6, 6, 9);
    EXPECT_NE(level.squareAt(6, 6)->tileModel.mesh, nullptr) << "keeps the stone tile it had";
}

// The list reader through the real level cache: blank lines skipped, a path
// kept whole with its blank, the same path one shared Level, and the list
// destroying that Level once (the sanitizer build would catch a second time).
TEST(BoardLevel, ListSharesRepeatedLevelsAndCyclesThroughThem) {
    TempDir dir;
    const std::string first = dir.write("first.txt", "0 0 4\n1 0 5\n");
    const std::string second = dir.write("second.txt ", "2 2 4\n");
    // The list names first, then second after blank and whitespace-only lines, then first again
    // after a CRLF ending: three entries but two files, so the cache grows by two.
    const std::string list = dir.write("levels.data", first + "\n\n  \t\n" + second + "\r\n" + first);
    ResourceManager& resources = ResourceManager::instance();
    const std::size_t cachedBefore = resources.levelCache.size();
    {
        LevelList levels(list);
        ASSERT_EQ(levels.levels.size(), 3u);
        EXPECT_EQ(resources.levelCache.size(), cachedBefore + 2);
        EXPECT_EQ(levels.levels[0], levels.levels[2]);
        EXPECT_EQ(levels.levels[0], resources.level(first));
        EXPECT_EQ(levels.levels[1]->start(), (GridCell{2, 2})) << "the path with its trailing blank was opened";

        EXPECT_EQ(levels.current(), levels.levels[0]);
        EXPECT_EQ(levels.next(), levels.levels[1]);
        EXPECT_EQ(levels.next(), levels.levels[2]);
        // next() wraps past the last entry back to index 0, and rewind() returns there from
        // anywhere.
        EXPECT_EQ(levels.next(), levels.levels[0]);
        EXPECT_EQ(levels.index, 0u);
        levels.next();
        EXPECT_EQ(levels.rewind(), levels.levels[0]);
        EXPECT_EQ(levels.current(), levels.levels[0]);
    }
}

TEST(BoardLevel, MissingFilesAreReportedWithoutLineEnd) {
    TempDir dir;
    std::string output = consoleOf([&] {
        LevelList levels(dir.file("missing.data"));
        EXPECT_TRUE(levels.levels.empty());
        // With no levels, next() and rewind() give nullptr rather than indexing the empty list.
        EXPECT_EQ(levels.next(), nullptr);
        EXPECT_EQ(levels.rewind(), nullptr);
        EXPECT_EQ(levels.index, 0u);
    });
    EXPECT_EQ(output, "Unable to open file");

    const std::string good = dir.write("good.txt", "3 4 2\n");
    const std::string list =
        dir.write("levels.data", dir.file("gone1.txt") + "\n" + good + "\n" + dir.file("gone2.txt"));
    output = consoleOf([&] {
        LevelList levels(list);
        ASSERT_EQ(levels.levels.size(), 3u);
        // A missing level file still yields a Level, empty with its start at (0, 0), so the list
        // keeps all three places.
        for (Level* level : {levels.levels[0], levels.levels[2]}) {
            EXPECT_EQ(level->typeAt(0, 0), 0);
            EXPECT_EQ(level->start(), (GridCell{0, 0}));
        }
        EXPECT_EQ(levels.levels[1]->typeAt(3, 4), 2);
    });
    // With no line end, the two reports run together in one string.
    EXPECT_EQ(output, "Unable to open fileUnable to open file");
}

TEST(BoardLevel, EmptyLevelFileGivesAnEmptyBoard) {
    TempDir dir;
    // loadLevelFile hands back a Level the caller owns and must delete; an empty file gives one
    // with every type 0, sampled here every seventh cell.
    Level* level = loadLevelFile(dir.write("empty.txt", ""));
    ASSERT_NE(level, nullptr);
    for (int x = 0; x < 50; x += 7) {
        for (int z = 0; z < 50; z += 7) EXPECT_EQ(level->typeAt(x, z), 0);
    }
    EXPECT_EQ(level->goal(), (GridCell{0, 0}));
    delete level;
}

}  // namespace
