#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "board/BoardMeasures.h"
#include "generator/EndlessRun.h"

namespace {

constexpr int fire = SquareType::Fire;
constexpr int water = SquareType::Water;
constexpr int change = SquareType::Change;

TEST(EndlessRun, ParRisesByTwoToTheTopAndKindsTakeTurns) {
    struct Case {
        std::size_t board;
        int par;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {0, 10, {}},
        {1, 12, {fire}},
        {2, 14, {fire, change}},
        {3, 16, {water, change}},
        {4, 18, {fire, water, change}},
        {5, 20, {}},
        {15, 40, {}},
        {16, 40, {fire}},
        {1000, 40, {}},
        {std::numeric_limits<std::size_t>::max(), 40, {}},
    };
    const EndlessRun run(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "board " << c.board);
        const GenerationRequest request = run.request(c.board);
        EXPECT_EQ(request.par, c.par);
        EXPECT_EQ(request.kinds, c.kinds);
        EXPECT_EQ(requestFault(request), "");
    }
}

// The first board is the level tool's plain board for the seed, so that a
// player can be shown it with `generate --seed S --par 10`.
TEST(EndlessRun, FirstBoardIsThePlainRequestForTheSeed) {
    for (const std::uint64_t seed : {7ULL, 0ULL, 18446744073709551615ULL}) {
        SCOPED_TRACE(seed);
        const EndlessRun run(seed);
        const GenerationRequest request = run.request(0);
        EXPECT_EQ(request.seed, seed);
        const std::optional<GeneratedBoard> plain = generateBoard(GenerationRequest{seed, 10, {}});
        const std::optional<GeneratedBoard> first = run.board(0);
        ASSERT_TRUE(plain && first);
        EXPECT_EQ(levelFileText(first->board), levelFileText(plain->board));
    }
}

// Later boards draw seeds of their own: none repeats the run's or another
// board's, and neighbouring runs do not share them.
TEST(EndlessRun, EachBoardOfEachRunHasItsOwnSeed) {
    std::set<std::uint64_t> seeds;
    std::size_t requests = 0;
    for (const std::uint64_t runSeed : {6ULL, 7ULL, 8ULL}) {
        const EndlessRun run(runSeed);
        for (std::size_t board = 0; board < 50; ++board) {
            seeds.insert(run.request(board).seed);
            ++requests;
        }
    }
    EXPECT_EQ(seeds.size(), requests);
}

// The same seed gives the same boards, each what its request asks for.
TEST(EndlessRun, SameSeedSameBoardsMeetingTheirRequests) {
    const EndlessRun run(7);
    const EndlessRun again(7);
    const EndlessRun other(8);
    for (std::size_t board = 0; board < 4; ++board) {
        SCOPED_TRACE(board);
        const std::optional<GeneratedBoard> made = run.board(board);
        const std::optional<GeneratedBoard> remade = again.board(board);
        const std::optional<GeneratedBoard> otherRun = other.board(board);
        ASSERT_TRUE(made && remade && otherRun);
        EXPECT_EQ(levelFileText(made->board), levelFileText(remade->board));
        EXPECT_NE(levelFileText(made->board), levelFileText(otherRun->board));
        const BoardMeasures measures = measureBoard(made->board);
        EXPECT_TRUE(measures.solvable);
        EXPECT_EQ(measures.par, run.request(board).par);
        EXPECT_EQ(measures.kindsThatMatter, run.request(board).kinds);
    }
}

}  // namespace
