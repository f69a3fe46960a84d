/*
 * Tests the board generator against the same measures and checks applied to hand-made boards. A
 * GenerationRequest of seed, par and kinds is first screened by requestFault. generateBoard then
 * makes a layout that measureBoard, findBoardFaults, a lighting bound and frameBoard over each
 * picture shape must all accept. Further tests pin down that generation repeats exactly, via
 * levelFileText, and the reasons given for requests that are refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFaults.h"
#include "board/BoardMeasures.h"
#include "generator/BoardGenerator.h"
#include "scene/BoardFraming.h"
#include "tests/support/PictureShapes.h"

namespace {

constexpr int fire = SquareType::Fire;
constexpr int water = SquareType::Water;
constexpr int change = SquareType::Change;

// Each board is checked as the level tool checks a pack: solvable with the
// par asked, every kind present mattering, a quarter of its rolls detours,
// a start and a goal, wholly in view at every shape and lit.
TEST(BoardGenerator, BoardsMeetWhatIsAskedAndPassTheChecks) {
    struct Case {
        std::uint64_t seed;
        int par;
        std::vector<int> kinds;
    };
    // The pars cover both ends of the accepted range, 8 and 40, and one seed is wider than 32
    // bits.
    const Case cases[] = {
        {1, 10, {}},
        {2, 10, {fire}},
        {7, 30, {fire, water, change}},
        {8, 24, {fire, change}},
        {9, 18, {water, change}},
        {12345678901234ULL, 40, {fire, water, change}},
        {3, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " par " << c.par);
        GenerationRequest request{c.seed, c.par, c.kinds};
        // ASSERT rather than EXPECT, because the rest of the case assumes an accepted request and
        // a produced board.
        ASSERT_EQ(requestFault(request), "");
        const std::optional<GeneratedBoard> generated = generateBoard(request);
        ASSERT_TRUE(generated.has_value());
        const BoardLayout& board = generated->board;
        const BoardMeasures measures = measureBoard(board);
        EXPECT_TRUE(measures.solvable);
        EXPECT_EQ(measures.par, c.par);
        // At least a quarter of the rolls on the shortest way move away from the goal. Par 30
        // needs 8 detours, since 7 × 4 = 28 falls short.
        EXPECT_GE(measures.detours * 4, c.par);
        std::vector<int> asked = c.kinds;
        // The request may list kinds in any order; sorting it lets it be compared with the
        // measured lists.
        std::sort(asked.begin(), asked.end());
        EXPECT_EQ(measures.kindsPresent, asked);
        EXPECT_EQ(measures.kindsThatMatter, asked);
        const BoardFaults faults = findBoardFaults(board);
        EXPECT_TRUE(faults.playable());
        EXPECT_TRUE(faults.unknownTypes.empty());
        for (int x = 0; x < gridSize; ++x) {
            for (int z = 0; z < gridSize; ++z) {
                // Only non-empty squares are bound. Each must have x + z of at most 20, or it is
                // reported as unlit.
                if (board.typeAt(x, z) == SquareType::Empty) continue;
                EXPECT_LE(x + z, 20) << x << "," << z << " is unlit";
            }
        }
        for (const PictureShape& shape : pictureShapes) {
            // Each picture shape frames the board separately, so the board must fit wide and tall
            // pictures alike.
            const BoardFraming framing = frameBoard(board, framingPicture(shape.width, shape.height));
            EXPECT_TRUE(framing.wholeBoardInView()) << shape.name;
        }
    }
}

// The same seed, par and kinds give the same file; another seed another.
TEST(BoardGenerator, TheSeedAloneDecidesTheBoard) {
    const GenerationRequest request{42, 20, {fire, change}};
    const std::string first = levelFileText(generateBoard(request)->board);
    const std::string second = levelFileText(generateBoard(request)->board);
    EXPECT_EQ(first, second);
    // Changing only the seed, or only the par, must change the level text.
    EXPECT_NE(first, levelFileText(generateBoard({43, 20, {fire, change}})->board));
    EXPECT_NE(first, levelFileText(generateBoard({42, 22, {fire, change}})->board));
}

TEST(BoardGenerator, RequestsNoBoardCanMeetAreRefusedWithTheirReason) {
    struct Case {
        GenerationRequest request;
        const char* reason;
    };
    const Case cases[] = {
        {{1, 7, {}}, "the par must be from 8 to 40"},
        {{1, 41, {}}, "the par must be from 8 to 40"},
        {{1, 20, {water}}, "water matters only with change"},
        {{1, 20, {fire, water}}, "water matters only with change"},
        {{1, 20, {change}}, "change matters only with fire or water"},
    };
    for (const Case& c : cases) {
        // Reasons are matched as substrings, so requestFault may say more than the phrase in the
        // table.
        EXPECT_NE(requestFault(c.request).find(c.reason), std::string::npos) << c.reason;
    }
    EXPECT_EQ(kindsFromNames("fire,water,change"), (std::vector<int>{fire, water, change}));
    EXPECT_EQ(kindsFromNames(""), std::vector<int>{});
    // kindsFromNames refuses a repeated name, an unknown name and an empty item after a comma,
    // while an empty string gives an empty list rather than a refusal.
    EXPECT_FALSE(kindsFromNames("fire,fire"));
    EXPECT_FALSE(kindsFromNames("lava"));
    EXPECT_FALSE(kindsFromNames("fire,"));
}

}  // namespace
