#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "board/RulePlayer.h"
#include "board/TokenRules.h"
#include "tests/unit/BoardArt.h"

namespace {

constexpr int low = BlockGeometry::lowHeight;
constexpr int high = BlockGeometry::highHeight;

using D = RollDirection;

// A 9 x 9 field of stone: room for every pose to move every way from the middle.
BoardLayout openField() {
    return boardFromArt(std::vector<std::string>(9, "#########"));
}

struct PoseCase {
    const char* name;
    CubeCell a, b;
    RollDirection direction;
    CubeCell targetA, targetB;
};

// Poses at c = 4, z = 4.
const PoseCase poseCases[] = {
    // Upright, A at the bottom: the top cube lands two cells over.
    {"upright Left", {4, 4, low}, {4, 4, high}, D::Left, {3, 4, low}, {2, 4, low}},
    {"upright Right", {4, 4, low}, {4, 4, high}, D::Right, {5, 4, low}, {6, 4, low}},
    {"upright Up", {4, 4, low}, {4, 4, high}, D::Up, {4, 3, low}, {4, 2, low}},
    {"upright Down", {4, 4, low}, {4, 4, high}, D::Down, {4, 5, low}, {4, 6, low}},
    {"upright A on top Left", {4, 4, high}, {4, 4, low}, D::Left, {2, 4, low}, {3, 4, low}},
    // Lying along the move: upright on the next cell, the leading cube below.
    {"along x Left", {4, 4, low}, {5, 4, low}, D::Left, {3, 4, low}, {3, 4, high}},
    {"along x Right", {4, 4, low}, {5, 4, low}, D::Right, {6, 4, high}, {6, 4, low}},
    {"along x reversed Left", {5, 4, low}, {4, 4, low}, D::Left, {3, 4, high}, {3, 4, low}},
    {"along x reversed Right", {5, 4, low}, {4, 4, low}, D::Right, {6, 4, low}, {6, 4, high}},
    {"along z Up", {4, 4, low}, {4, 5, low}, D::Up, {4, 3, low}, {4, 3, high}},
    {"along z Down", {4, 4, low}, {4, 5, low}, D::Down, {4, 6, high}, {4, 6, low}},
    {"along z reversed Up", {4, 5, low}, {4, 4, low}, D::Up, {4, 3, high}, {4, 3, low}},
    {"along z reversed Down", {4, 5, low}, {4, 4, low}, D::Down, {4, 6, low}, {4, 6, high}},
    // Lying across the move: both cubes shift one cell.
    {"along x Up", {4, 4, low}, {5, 4, low}, D::Up, {4, 3, low}, {5, 3, low}},
    {"along x Down", {5, 4, low}, {4, 4, low}, D::Down, {5, 5, low}, {4, 5, low}},
    {"along z Left", {4, 4, low}, {4, 5, low}, D::Left, {3, 4, low}, {3, 5, low}},
    {"along z Right", {4, 5, low}, {4, 4, low}, D::Right, {5, 5, low}, {5, 4, low}},
};

TEST(TokenRules, EachPoseRollsToTheTableTargets) {
    const BoardLayout board = openField();
    for (const PoseCase& c : poseCases) {
        const CubePair proposal = proposeMove(c.a, c.b, c.direction);
        const MoveDecision decision = decideMove(board, c.a, c.b, proposal.a, proposal.b);
        ASSERT_TRUE(decision.accepted) << c.name;
        EXPECT_EQ(decision.targetA, c.targetA) << c.name;
        EXPECT_EQ(decision.targetB, c.targetB) << c.name;
    }
}

// The cell ahead (where a hint's arrow lies) touches the block's leading
// side: the roll always lands on it, and the block never stood on it.
TEST(TokenRules, TheCellAheadIsWhereTheLeadingSideLands) {
    for (const PoseCase& c : poseCases) {
        const GridCell ahead = cellAhead(c.a, c.b, c.direction);
        const auto on = [&ahead](const CubeCell& cube) { return cube.x == ahead.x && cube.z == ahead.z; };
        EXPECT_TRUE(on(c.targetA) || on(c.targetB)) << c.name;
        EXPECT_FALSE(on(c.a) || on(c.b)) << c.name;
    }
}

glm::vec3 centre(const CubeCell& cube) {
    return glm::vec3(cellPitch * cube.x, cube.height, cellPitch * cube.z);
}

// The roll table is right when turning each cube's centre by 90 degrees about
// its pivot (a point relative to that centre) lands it on its target's centre.
TEST(TokenRules, RollTablePivotsCarryEveryCubeOntoItsTarget) {
    const PivotOffsets offsets = makePivotOffsets(cellPitch, cellPitch, BlockGeometry::cubeHeight);
    const RollAxes axes = makeRollAxes();
    for (const PoseCase& c : poseCases) {
        const PivotChoice choice = choosePivots(c.a, c.b, c.direction);
        const glm::vec3 axis = axes[static_cast<int>(c.direction)];
        const struct {
            CubeCell from, to;
            glm::vec3 pivot;
        } cubes[] = {{c.a, c.targetA, offsets[choice.pivotA]}, {c.b, c.targetB, offsets[choice.pivotB]}};
        for (const auto& cube : cubes) {
            const glm::mat4 model =
                glm::translate(glm::mat4(1.0f), centre(cube.from)) * glm::translate(glm::mat4(1.0f), cube.pivot) *
                glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), axis) * glm::translate(glm::mat4(1.0f), -cube.pivot);
            const glm::vec3 landed = glm::vec3(model * glm::vec4(0, 0, 0, 1));
            EXPECT_TRUE(glm::all(glm::epsilonEqual(landed, centre(cube.to), 1e-4f)))
                << c.name << ": landed at " << landed.x << "," << landed.y << "," << landed.z;
        }
    }
}

TEST(TokenRules, PivotOffsetsUseIntegerHalving) {
    const PivotOffsets odd = makePivotOffsets(5, 5, 5);
    EXPECT_EQ(odd[0], glm::vec3(-2, -2, -2));
    EXPECT_EQ(odd[5], glm::vec3(7, -2, 2));
    EXPECT_EQ(odd[7], glm::vec3(2, -7, 2));
}

TEST(TokenRules, HolesAndEdgesRefuseAndKeepNothing) {
    // Upright on (1, 1), a hole left of it at (0, 1) and the edge above row 0.
    const BoardLayout board = boardFromArt({
        "###",
        ".S#",
        "###",
        "#.#",
    });
    const CubePair at = startPose(board.start);
    struct Case {
        CubeCell a, b;
        RollDirection direction;
        bool accepted;
    };
    const Case cases[] = {
        {at.a, at.b, D::Left, false},                      // (0,1) hole, (-1,1) off the grid
        {at.a, at.b, D::Up, false},                        // (1,0) stone but (1,-1) off the grid
        {at.a, at.b, D::Down, false},                      // (1,3) hole
        {at.a, at.b, D::Right, false},                     // (3,1) off the drawn board
        {{0, 0, low}, {1, 0, low}, D::Up, false},          // off the top edge
        {{0, 0, low}, {1, 0, low}, D::Left, false},        // (-1,0) upright off the left edge
        {{0, 2, low}, {0, 3, low}, D::Right, false},       // (1,3) hole under one cube only
        {{0, 2, low}, {1, 2, low}, D::Down, false},        // (1,3) hole under one cube only
        {{2, 2, low}, {2, 3, low}, D::Up, true},           // upright on (2,1)
        {{49, 49, low}, {49, 49, high}, D::Right, false},  // past the far edge
    };
    for (const Case& c : cases) {
        const CubePair proposal = proposeMove(c.a, c.b, c.direction);
        const MoveDecision decision = decideMove(board, c.a, c.b, proposal.a, proposal.b);
        EXPECT_EQ(decision.accepted, c.accepted)
            << "from (" << c.a.x << "," << c.a.z << ") " << moveLetter(c.direction);
        if (!c.accepted) {
            EXPECT_FALSE(decision.togglesMaterial);
        }
    }
}

TEST(TokenRules, ChangeTogglesOnlyWhenTheRollEndsUprightOnIt) {
    // Change at (2, 0). Row: # # C # #
    const BoardLayout board = boardFromArt({"##C##", "#####"});
    struct Case {
        const char* name;
        CubeCell a, b;
        RollDirection direction;
        bool toggles;
    };
    const Case cases[] = {
        {"lying, stands up on C", {0, 0, low}, {1, 0, low}, D::Right, true},
        {"lying, stands up on C from the right", {4, 0, low}, {3, 0, low}, D::Left, true},
        {"upright, lies across C", {1, 0, low}, {1, 0, high}, D::Right, false},
        {"upright on C, rolls off", {2, 0, low}, {2, 0, high}, D::Left, false},
        {"lying on C, rolls along the row", {2, 0, low}, {2, 1, low}, D::Right, false},
        {"lying across C, rolls off", {1, 0, low}, {2, 0, low}, D::Down, false},
        {"upright next to C, steps upright elsewhere", {2, 1, low}, {2, 1, high}, D::Left, false},
    };
    for (const Case& c : cases) {
        const CubePair proposal = proposeMove(c.a, c.b, c.direction);
        const MoveDecision decision = decideMove(board, c.a, c.b, proposal.a, proposal.b);
        ASSERT_TRUE(decision.accepted) << c.name;
        EXPECT_EQ(decision.togglesMaterial, c.toggles) << c.name;
    }
}

TEST(TokenRules, FireBurnsWoodAndWaterSinksRock) {
    using M = TokenMaterial;
    struct Case {
        int typeA, typeB;
        TokenMaterial material;
        bool restarts;
    };
    const Case cases[] = {
        {SquareType::Fire, SquareType::Stone, M::Wood, true},   {SquareType::Stone, SquareType::Fire, M::Wood, true},
        {SquareType::Fire, SquareType::Fire, M::Rock, false},   {SquareType::Water, SquareType::Stone, M::Rock, true},
        {SquareType::Stone, SquareType::Water, M::Rock, true},  {SquareType::Water, SquareType::Water, M::Wood, false},
        {SquareType::Fire, SquareType::Water, M::Wood, true},   {SquareType::Fire, SquareType::Water, M::Rock, true},
        {SquareType::Change, SquareType::Goal, M::Wood, false}, {SquareType::Start, 9, M::Rock, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tilesRestartFor(c.typeA, c.typeB, c.material), c.restarts)
            << c.typeA << "/" << c.typeB << " " << materialName(c.material);
    }
}

// Plays moves through the GL-free player and returns the reports.
std::vector<MoveReport> play(RulePlayer& player, const std::string& moves) {
    std::vector<MoveReport> reports;
    for (char letter : moves) reports.push_back(player.move(*directionFromLetter(letter)));
    return reports;
}

TEST(TokenRules, GoalComesBeforeTilesAndTheLastLevelLeadsToTheFirst) {
    // The goal of the first board is a fire square in effect: a goal reached
    // in wood leaves the board before its tiles are looked at. Start (0,0),
    // goal at (3,0): R lies on 1-2, R stands on 3.
    BoardLayout first = boardFromArt({"S##G"});
    first.setSquareType(3, 0, SquareType::Fire);
    first.goal = {3, 0};
    const BoardLayout second = boardFromArt({"S##G"});

    RulePlayer player({&first, &second});
    std::vector<MoveReport> reports = play(player, "RR");
    EXPECT_TRUE(reports[1].reachedGoal);
    EXPECT_FALSE(reports[1].restarted);
    EXPECT_EQ(player.index, 1u);
    EXPECT_EQ(player.cubeA, (CubeCell{0, 0, low}));
    EXPECT_EQ(player.cubeB, (CubeCell{0, 0, high}));

    reports = play(player, "RR");
    EXPECT_TRUE(reports[1].reachedGoal);
    EXPECT_EQ(player.index, 0u) << "after the last level comes the first";

    // Lying with one cube on the goal does nothing.
    const BoardLayout lying = boardFromArt({"S#G#"});
    RulePlayer alone({&lying});
    reports = play(alone, "R");
    EXPECT_TRUE(reports[0].accepted);
    EXPECT_FALSE(reports[0].reachedGoal);
}

TEST(TokenRules, TilesRestartInWoodAtTheStartAndChangeSwitchesBack) {
    // S # # C # F W: lie on 1-2, stand on C (rock), lie on 4-5 (fire, but
    // rock), stand on 6 (water while rock): back to the start in wood.
    const BoardLayout board = boardFromArt({"S##C#FW#", "########"});
    RulePlayer player({&board});
    std::vector<MoveReport> reports = play(player, "RR");
    EXPECT_EQ(player.material, TokenMaterial::Rock);
    reports = play(player, "R");
    EXPECT_FALSE(reports[0].restarted) << "fire does not burn rock";
    EXPECT_EQ(player.material, TokenMaterial::Rock);
    reports = play(player, "R");
    EXPECT_TRUE(reports[0].restarted) << "water sinks rock";
    EXPECT_EQ(player.material, TokenMaterial::Wood);
    EXPECT_EQ(player.cubeA, (CubeCell{0, 0, low}));
    EXPECT_EQ(player.cubeB, (CubeCell{0, 0, high}));

    // In wood, lying with one cube on fire is enough.
    const BoardLayout fire = boardFromArt({"S#F#"});
    RulePlayer wood({&fire});
    reports = play(wood, "R");
    EXPECT_TRUE(reports[0].accepted);
    EXPECT_TRUE(reports[0].restarted);
    EXPECT_EQ(wood.cubeB, (CubeCell{0, 0, high}));
}

}  // namespace
