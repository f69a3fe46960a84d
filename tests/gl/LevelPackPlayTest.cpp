#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/KeyCallback.h"
#include "board/Level.h"
#include "board/RulePlayer.h"
#include "board/Solver.h"
#include "platform/Glfw2.h"
#include "tests/gl/TokenFixture.h"

namespace {

int arrowKey(char letter) {
    switch (letter) {
        case 'L':
            return GLFW_KEY_LEFT;
        case 'R':
            return GLFW_KEY_RIGHT;
        case 'U':
            return GLFW_KEY_UP;
        default:
            return GLFW_KEY_DOWN;
    }
}

// The shipped pack played through the game's own Token with the keys: each
// level solved by the solver is solved by the token, in exactly the solver's
// number of moves, with the token in step with the rules after every roll,
// and after the last level the first comes back.
TEST(LevelPackPlay, SolverPathsThroughTheKeysFinishEveryLevel) {
    Token* token = gameToken();
    LevelList* levels = token->levels;
    ASSERT_FALSE(levels->levels.empty());
    token->setLevelList(levels);

    std::vector<BoardLayout> boards;
    for (Level* level : levels->levels) boards.push_back(level->layout());
    std::vector<const BoardLayout*> boardPointers;
    for (const BoardLayout& board : boards) boardPointers.push_back(&board);
    RulePlayer rules(boardPointers);

    for (std::size_t index = 0; index < levels->levels.size(); ++index) {
        ASSERT_EQ(levels->index, index);
        ASSERT_EQ(token->level, levels->levels[index]);
        const Solution solution = solveLevel(boards[index]);
        ASSERT_TRUE(solution.solvable) << "level " << index;
        for (std::size_t i = 0; i < solution.path.size(); ++i) {
            const char letter = solution.path[i];
            const MoveReport expected = rules.move(*directionFromLetter(letter));
            keyCallback(arrowKey(letter), GLFW_PRESS);
            keyCallback(arrowKey(letter), GLFW_RELEASE);
            ASSERT_EQ(token->rolling, expected.accepted) << "level " << index << " move " << i;
            finishRoll(token);
            ASSERT_FALSE(token->rolling);
            ASSERT_EQ(token->cubeA, rules.cubeA) << "level " << index << " move " << i;
            ASSERT_EQ(token->cubeB, rules.cubeB) << "level " << index << " move " << i;
            ASSERT_EQ(token->material, rules.material) << "level " << index << " move " << i;
            ASSERT_EQ(levels->index, rules.index) << "level " << index << " move " << i;
        }
        const std::size_t following = (index + 1) % levels->levels.size();
        EXPECT_EQ(levels->index, following) << "level " << index << " solved in " << solution.moves;
    }
    EXPECT_EQ(token->level, levels->levels.front());
    EXPECT_EQ(token->material, TokenMaterial::Wood);
}

}  // namespace
