#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "board/Level.h"
#include "board/LevelList.h"
#include "generator/EndlessRun.h"
#include "progress/ProgressFile.h"
#include "tests/gl/TokenFixture.h"

namespace {

// Rolls along the hints until the block leaves the board it is on; the
// rolls it took.
int solveByHints(GameSession& session, Token* token, const LevelList& levels) {
    const std::size_t board = levels.index;
    int rolls = 0;
    while (levels.index == board && rolls <= mostGeneratedPar) {
        session.showHint();
        const std::optional<RollDirection> hint = session.hud.shownHint();
        if (!hint) return -1;
        token->move(*hint);
        finishRoll(token);
        session.update(0.0);
        ++rolls;
    }
    return rolls;
}

// The game's own Token on a run of seed 7 with a session of the test's: the
// goal of the run's last board appends the run's next, the display names
// it, and the best run is kept; a board completed again adds nothing.
TEST(EndlessSession, TheLastBoardsGoalAppendsTheRunsNextAndKeepsTheBestRun) {
    Token* token = gameToken();
    LevelList* const original = token->levels;
    const auto gameListener = token->onEvent;
    const EndlessRun run(7);
    LevelList levels;
    ASSERT_TRUE(appendRunBoard(levels, run));
    token->setLevelList(&levels);
    const TempDir dir;
    const std::string progressPath = dir.write("progress", "tumbleford-progress 1\nendless 7 1\nendless 8 9\n");
    GameSession session(token, &levels, progressPath, {}, 7);
    token->onEvent = [&session](const TokenEvent& event) { session.onTokenEvent(event); };
    EXPECT_EQ(session.hud.statusLines()[0], "Endless 7, board 1");
    EXPECT_EQ(session.hud.statusLines()[3], "Best run 1");

    EXPECT_EQ(solveByHints(session, token, levels), 10);
    ASSERT_EQ(levels.levels.size(), 2u);
    EXPECT_EQ(levels.index, 1u);
    EXPECT_EQ(levelFileText(levels.current()->layout()), levelFileText(run.board(1)->board));
    EXPECT_EQ(session.hud.statusLines(),
              (std::vector<std::string>{"Endless 7, board 2", "Moves 0", "Par 12", "Best run 2"}));
    EXPECT_EQ(loadProgress(progressPath).store.endlessRuns, (std::map<std::uint64_t, int>{{7, 2}, {8, 9}}));

    session.previousBoard();
    ASSERT_EQ(levels.index, 0u);
    EXPECT_EQ(solveByHints(session, token, levels), 10);
    EXPECT_EQ(levels.levels.size(), 2u) << "a board not the last brings the one after it";
    EXPECT_EQ(levels.index, 1u);

    EXPECT_EQ(solveByHints(session, token, levels), 12);
    EXPECT_EQ(levels.levels.size(), 3u);
    EXPECT_EQ(session.hud.statusLines()[0], "Endless 7, board 3");
    EXPECT_EQ(loadProgress(progressPath).store.bestEndlessRun(7), 3);

    token->onEvent = gameListener;
    token->setLevelList(original);
}

}  // namespace
