#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>

#include "app/GameSession.h"
#include "board/LevelList.h"
#include "progress/LevelKey.h"
#include "progress/ProgressFile.h"
#include "tests/gl/TokenFixture.h"
#include "tests/unit/BoardArt.h"

namespace {

// The game's own Token and a session of the test's, over two boards: the
// first needs the change tile, the second is two rolls. Hints follow the
// block and are dropped as it rolls; a board finished with them is kept as
// completed only with hints, one finished without them plainly.
TEST(GameSessionHint, HintsFollowTheBlockAndMarkTheRecord) {
    BorrowedToken borrowed({levelLinesFromArt({"S##C#FF##G"}), levelLinesFromArt({"S##G"})});
    Token* token = borrowed.token;
    const TempDir dir;
    const std::string progressPath = dir.file("progress");
    GameSession session(token, borrowed.levels.get(), progressPath);
    const auto gameListener = token->onEvent;
    token->onEvent = [&session](const TokenEvent& event) { session.onTokenEvent(event); };

    session.showHint();
    ASSERT_EQ(session.hud.shownHint(), RollDirection::Right);
    const std::vector<std::string> lines = session.hud.messageLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Hint: roll right"), lines.end());
    token->move(RollDirection::Right);
    session.showHint();
    session.update(0.0);
    EXPECT_FALSE(session.hud.shownHint()) << "a rolling block gets no hint and keeps none";
    finishRoll(token);

    int rolls = 1;
    constexpr int par = 6;
    while (borrowed.levels->index == 0 && rolls < 2 * par) {
        session.showHint();
        const std::optional<RollDirection> hint = session.hud.shownHint();
        ASSERT_TRUE(hint) << "after " << rolls << " rolls";
        token->move(*hint);
        finishRoll(token);
        session.update(0.0);
        ++rolls;
    }
    EXPECT_EQ(rolls, par);
    EXPECT_EQ(session.hud.hintsOnBoard(), 0) << "the next board starts with none";

    token->move(RollDirection::Right);
    finishRoll(token);
    token->move(RollDirection::Right);
    finishRoll(token);
    EXPECT_EQ(borrowed.levels->index, 0u);

    token->onEvent = gameListener;
    const ProgressLoad load = loadProgress(progressPath);
    const std::string hinted = levelKeyOfFile(borrowed.levels->paths[0]).value_or("");
    const std::string unaided = levelKeyOfFile(borrowed.levels->paths[1]).value_or("");
    EXPECT_EQ(load.store.best(hinted), par);
    EXPECT_TRUE(load.store.completedOnlyWithHints(hinted));
    EXPECT_EQ(load.store.best(unaided), 2);
    EXPECT_FALSE(load.store.completedOnlyWithHints(unaided));
}

}  // namespace
