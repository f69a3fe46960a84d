/*
 * Exercises the game's Token singleton on boards written from art through BorrowedToken, which
 * also puts the shipped level list back afterwards. Each test queues a move, then drives the roll
 * with update calls whose time steps decide how far it gets. Checks read the token's cells,
 * targets, model matrices, material and textures straight from its fields. The scenario table runs
 * whole move strings, each roll finished before the next key, and compares the final state with
 * the row's expectations.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "board/Level.h"
#include "resources/ResourceManager.h"
#include "tests/gl/TokenFixture.h"
#include "tests/unit/BoardArt.h"

namespace {

// The two heights a cube cell can have: an upright block stands as one cube at low under one at
// high, as the expected cells show.
constexpr int low = BlockGeometry::lowHeight;
constexpr int high = BlockGeometry::highHeight;

// World position of a cube: grid x and z scaled by cellPitch, height used as y unchanged, so {2,
// 0, low} becomes (2 * cellPitch, low, 0).
glm::vec3 centre(const CubeCell& cube) {
    return glm::vec3(cellPitch * cube.x, cube.height, cellPitch * cube.z);
}

// Compares column by column within 1e-4, because a float rotation by radians(90) leaves its cosine
// terms near zero rather than exactly zero.
bool nearlyEqual(const glm::mat4& a, const glm::mat4& b) {
    for (int column = 0; column < 4; ++column) {
        if (!glm::all(glm::epsilonEqual(a[column], b[column], 1e-4f))) return false;
    }
    return true;
}

// Start in the middle of a 5x5 floor, so a block lying two cells long fits in every direction.
const std::vector<std::string> field = {
    "#####", "#####", "##S##", "#####", "#####",
};

// One frame of half a second plays a whole roll: each cube ends on its
// target's centre turned by exactly a quarter turn about the roll's axis.
TEST(Token, OneLongFrameTurnsEachCubeByExactlyNinetyDegrees) {
    BorrowedToken borrowed({levelLinesFromArt(field)});
    Token* token = borrowed.token;
    // Putting the token back on the level's start before each direction means every roll begins
    // upright from the centre.
    for (RollDirection direction : allDirections) {
        token->placeOnLevel(token->levels->current());
        token->move(direction);
        ASSERT_TRUE(token->rolling) << moveLetter(direction);
        const CubeCell targetA = token->targetA;
        const CubeCell targetB = token->targetB;
        // Half a second is longer than the 0.2-second roll, so this one frame finishes the roll
        // and the angle must stop at exactly 90 degrees.
        token->update(0.5);
        EXPECT_FALSE(token->rolling);
        EXPECT_EQ(token->cubeA, targetA);
        EXPECT_EQ(token->cubeB, targetB);
        // Expected matrix rotates the cube in place and then moves it to its target's centre.
        const glm::vec3 axis = token->axes[static_cast<int>(direction)];
        const glm::mat4 quarterTurn = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), axis);
        EXPECT_TRUE(
            nearlyEqual(token->modelA.modelMatrix, glm::translate(glm::mat4(1.0f), centre(targetA)) * quarterTurn))
            << moveLetter(direction);
        EXPECT_TRUE(
            nearlyEqual(token->modelB.modelMatrix, glm::translate(glm::mat4(1.0f), centre(targetB)) * quarterTurn))
            << moveLetter(direction);
    }
}

// Uneven frames add up to the same quarter turn: the last one is cut short.
TEST(Token, UnevenFramesStillTurnByNinetyDegrees) {
    BorrowedToken borrowed({levelLinesFromArt(field)});
    Token* token = borrowed.token;
    token->moveRight();
    const CubeCell targetB = token->targetB;
    // The first four frames add up to 0.134, so only 0.066 of the final 0.3 frame may count
    // towards the turn.
    for (double dt : {0.013, 0.07, 0.001, 0.05, 0.3}) token->update(dt);
    EXPECT_FALSE(token->rolling);
    const glm::mat4 expected = glm::translate(glm::mat4(1.0f), centre(targetB)) *
                               glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), token->axes[1]);
    EXPECT_TRUE(nearlyEqual(token->modelB.modelMatrix, expected));
}

TEST(Token, MovesDuringARollAreDroppedNotQueued) {
    BorrowedToken borrowed({levelLinesFromArt(field)});
    Token* token = borrowed.token;
    token->moveRight();
    const CubeCell targetA = token->targetA;
    const CubeCell targetB = token->targetB;
    // Half of a 0.2-second roll, so the extra keys arrive mid-roll.
    token->update(0.1);
    ASSERT_TRUE(token->rolling);
    token->moveLeft();
    token->moveUp();
    EXPECT_EQ(token->targetA, targetA);
    EXPECT_EQ(token->targetB, targetB);
    token->update(0.1);
    // The long frame finishes whatever is left, showing no second roll was queued behind the
    // first.
    token->update(1.0);
    EXPECT_FALSE(token->rolling);
    EXPECT_EQ(token->cubeA, targetA);
    EXPECT_EQ(token->cubeB, targetB);
}

TEST(Token, RefusedMovesKeepTargetsTextureAndPlace) {
    // Upright on (1, 1): a hole to the left, the grid's edge above, and the
    // board ends one cell to the right.
    BorrowedToken borrowed({levelLinesFromArt({
        "###",
        ".S#",
        "###",
    })});
    Token* token = borrowed.token;
    // Targets set to a cell no move here could produce, so any overwrite by a refused move shows.
    token->targetA = {7, 7, low};
    token->targetB = {7, 7, high};
    const GLuint texture = token->modelA.texture;
    // Left is the hole, Up lies past the grid's edge, and lying Right would need two cells where
    // the board has one.
    for (RollDirection direction : {RollDirection::Left, RollDirection::Up, RollDirection::Right}) {
        token->move(direction);
        EXPECT_FALSE(token->rolling) << moveLetter(direction);
        EXPECT_EQ(token->targetA, (CubeCell{7, 7, low}));
        EXPECT_EQ(token->targetB, (CubeCell{7, 7, high}));
        EXPECT_EQ(token->cubeA, (CubeCell{1, 1, low}));
        EXPECT_EQ(token->modelA.texture, texture);
        EXPECT_EQ(token->material, TokenMaterial::Wood);
    }
}

// Scenarios as data: boards, moves (each roll played to its end), and the
// state the token must be in afterwards.
struct Scenario {
    const char* name;
    std::vector<std::vector<std::string>> boards;
    std::string moves;
    std::size_t levelIndex;
    CubeCell cubeA;
    CubeCell cubeB;
    TokenMaterial material;
};

// Worked row: on "S##C#FF##", R lays the block on cells 1 and 2, R stands it on the change at 3 as
// rock, and R lays it on 4 and 5, the fire, which rock survives.
const Scenario scenarios[] = {
    {"lying on fire in wood restarts", {{"S#F#"}}, "R", 0, {0, 0, low}, {0, 0, high}, TokenMaterial::Wood},
    {"rock crosses fire", {{"S##C#FF##"}}, "RRR", 0, {5, 0, low}, {4, 0, low}, TokenMaterial::Rock},
    {"water sinks rock, back in wood", {{"S##C#WW##"}}, "RRR", 0, {0, 0, low}, {0, 0, high}, TokenMaterial::Wood},
    {"standing on change twice switches back", {{"S##C##"}}, "RRRL", 0, {3, 0, high}, {3, 0, low}, TokenMaterial::Wood},
    {"lying with one cube on the goal does nothing",
     {{"S#G#"}, {"S##"}},
     "R",
     0,
     {1, 0, low},
     {2, 0, low},
     TokenMaterial::Wood},
    {"goal leads on, last back to first",
     {{"S##G"}, {"#S##G"}},
     "RRRR",
     0,
     {0, 0, low},
     {0, 0, high},
     TokenMaterial::Wood},
    {"a goal in rock starts the next level in wood",
     {{"S##C##G"}, {".S##"}},
     "RRRR",
     1,
     {1, 0, low},
     {1, 0, high},
     TokenMaterial::Wood},
};

TEST(Token, ScenariosEndInTheExpectedState) {
    for (const Scenario& s : scenarios) {
        std::vector<std::vector<std::string>> boards;
        // A fresh BorrowedToken per scenario, so each one starts on its first board, in wood, with
        // no history.
        for (const std::vector<std::string>& art : s.boards) boards.push_back(levelLinesFromArt(art));
        BorrowedToken borrowed(boards);
        Token* token = borrowed.token;
        for (char letter : s.moves) {
            token->move(*directionFromLetter(letter));
            finishRoll(token);
        }
        // The token's level must be the very object the list now holds as current.
        EXPECT_EQ(token->levels->index, s.levelIndex) << s.name;
        EXPECT_EQ(token->level, token->levels->current()) << s.name;
        EXPECT_EQ(token->cubeA, s.cubeA) << s.name;
        EXPECT_EQ(token->cubeB, s.cubeB) << s.name;
        EXPECT_EQ(token->material, s.material) << s.name;
        // The textures expected follow from the row's material, looked up by path in the
        // ResourceManager.
        const char* texture = s.material == TokenMaterial::Rock ? token->rockTexture : token->woodTexture;
        EXPECT_EQ(token->modelA.texture, ResourceManager::instance().texture(texture)) << s.name;
        EXPECT_EQ(token->modelB.texture, ResourceManager::instance().texture(texture)) << s.name;
    }
}

// The material, and the texture with it, switch as the roll onto Change
// starts, not when it ends.
TEST(Token, ChangeSwitchesTheTextureAtTheStartOfTheRoll) {
    BorrowedToken borrowed({levelLinesFromArt({"S##C"})});
    Token* token = borrowed.token;
    // The first roll lays the block on cells 1 and 2; the second stands it upright on the change
    // tile at cell 3.
    token->moveRight();
    finishRoll(token);
    token->moveRight();
    ASSERT_TRUE(token->rolling);
    EXPECT_EQ(token->material, TokenMaterial::Rock);
    EXPECT_EQ(token->modelA.texture, ResourceManager::instance().texture(token->rockTexture));
    finishRoll(token);
    EXPECT_EQ(token->material, TokenMaterial::Rock) << "once, at the start";
}

TEST(Token, WithAnEmptyLevelListMovesAreIgnored) {
    // With no boards the token has no level, so each move is ignored and update runs with nothing
    // to play.
    BorrowedToken borrowed({});
    Token* token = borrowed.token;
    EXPECT_EQ(token->level, nullptr);
    for (RollDirection direction : allDirections) token->move(direction);
    EXPECT_FALSE(token->rolling);
    token->update(0.5);
}

TEST(Token, IsOneSingletonWithTheDesignConstants) {
    Token* token = gameToken();
    EXPECT_EQ(Token::instance(), token);
    // This 0.2-second duration is why the half-second frames above each finish a whole roll.
    EXPECT_DOUBLE_EQ(token->rollDuration, 0.2);
    EXPECT_EQ(token->pivotOffsets[2], glm::vec3(-6, -2, -2));
    EXPECT_EQ(token->pivotOffsets[7], glm::vec3(2, -6, 2));
    EXPECT_EQ(token->program, ResourceManager::instance().program("toon_shader"));
}

}  // namespace
