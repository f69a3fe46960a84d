#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/RulePlayer.h"
#include "resources/ResourceManager.h"
#include "tests/gl/TokenFixture.h"
#include "tests/unit/BoardArt.h"

namespace {

constexpr int low = BlockGeometry::lowHeight;
constexpr int high = BlockGeometry::highHeight;

// Collects what the token reports while a test borrows it.
class EventLog {
public:
    explicit EventLog(Token* observed) : token(observed) {
        token->onEvent = [this](const TokenEvent& event) { events.push_back(event); };
    }
    ~EventLog() { token->onEvent = nullptr; }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    std::vector<TokenEventType> types() const {
        std::vector<TokenEventType> seen;
        for (const TokenEvent& event : events) seen.push_back(event.type);
        return seen;
    }

    Token* token;
    std::vector<TokenEvent> events;
};

GLuint textureOf(const char* path) {
    return ResourceManager::instance().texture(path);
}

// S # # C # F W #, stone below: onto change (rock), past fire, into water.
const std::vector<std::string> changeRow = {"S##C#FW#", "########"};

TEST(TokenUndo, TakesBackCellsMaterialTextureAndCountEvenAfterARestart) {
    BorrowedToken borrowed({levelLinesFromArt(changeRow)});
    Token* token = borrowed.token;
    EventLog log(token);
    for (int roll = 0; roll < 4; ++roll) {
        token->moveRight();
        finishRoll(token);
    }
    // The fourth roll stood the rock block in water: back on the start.
    ASSERT_EQ(token->cubeA, (CubeCell{0, 0, low}));
    EXPECT_EQ(token->moves, 0);
    const TokenEvent& restart = log.events.back();
    EXPECT_EQ(restart.type, TokenEventType::Restarted);
    EXPECT_EQ(restart.cause, RestartCause::Water);

    ASSERT_TRUE(token->undo());
    EXPECT_EQ(token->cubeA, (CubeCell{5, 0, low}));
    EXPECT_EQ(token->cubeB, (CubeCell{4, 0, low}));
    EXPECT_EQ(token->material, TokenMaterial::Rock);
    EXPECT_EQ(token->modelA.texture, textureOf(token->rockTexture));
    EXPECT_EQ(token->moves, 3);

    ASSERT_TRUE(token->undo());  // off the fire row
    ASSERT_TRUE(token->undo());  // off the change tile: wood again
    EXPECT_EQ(token->material, TokenMaterial::Wood);
    EXPECT_EQ(token->modelB.texture, textureOf(token->woodTexture));
    EXPECT_EQ(token->moves, 1);
    EXPECT_EQ(log.events.back().type, TokenEventType::Undone);
    EXPECT_EQ(log.events.back().moves, 1);
}

TEST(TokenUndo, NothingActsDuringARoll) {
    BorrowedToken borrowed({levelLinesFromArt(changeRow)});
    Token* token = borrowed.token;
    token->moveRight();
    ASSERT_TRUE(token->rolling);
    EXPECT_FALSE(token->undo()) << "undo while rolling";
    token->restartBoard();
    EXPECT_TRUE(token->rolling) << "restart while rolling";
    finishRoll(token);
    EXPECT_EQ(token->moves, 1);
}

// The restart key and undo after it, step by step on the Token and on the
// rule player: block, material, texture and count agree after every step,
// and the display hears each undo with the count it restored.
TEST(TokenUndo, RestartTakenBackAsTheRulePlayerTakesItBack) {
    const std::vector<std::string> steps = {"RRRXZZ", "RRXRZZZ", "RXXZ", "RRRRXZZ", "XZ"};
    for (const std::string& step : steps) {
        BorrowedToken borrowed({levelLinesFromArt(changeRow)});
        Token* token = borrowed.token;
        EventLog log(token);
        const BoardLayout board = boardFromArt(changeRow);
        RulePlayer rules({&board});
        for (std::size_t at = 0; at < step.size(); ++at) {
            const std::string where = step + " at step " + std::to_string(at + 1);
            bool ruleAccepted = true;
            bool tokenAccepted = true;
            if (step[at] == 'X') {
                rules.restart();
                token->restartBoard();
            } else if (step[at] == 'Z') {
                ruleAccepted = rules.undo();
                tokenAccepted = token->undo();
            } else {
                rules.move(*directionFromLetter(step[at]));
                token->move(*directionFromLetter(step[at]));
                finishRoll(token);
            }
            EXPECT_EQ(tokenAccepted, ruleAccepted) << where;
            EXPECT_EQ(token->cubeA, rules.cubeA) << where;
            EXPECT_EQ(token->cubeB, rules.cubeB) << where;
            EXPECT_EQ(token->material, rules.material) << where;
            EXPECT_EQ(token->moves, rules.moves) << where;
            const char* worn = rules.material == TokenMaterial::Rock ? token->rockTexture : token->woodTexture;
            EXPECT_EQ(token->modelA.texture, textureOf(worn)) << where;
            if (step[at] == 'Z' && tokenAccepted) {
                EXPECT_EQ(log.events.back().type, TokenEventType::Undone) << where;
                EXPECT_EQ(log.events.back().moves, rules.moves) << where;
            }
        }
    }
}

// What the token reports, in order, for a refused move, a burn on fire and
// a roll onto change: the display hangs off these.
TEST(TokenUndo, ReportsEventsInTheOrderTheyHappen) {
    // Start (1,0), fire two cells right, change three cells down.
    BorrowedToken borrowed({levelLinesFromArt({".S#F", ".#..", ".#..", ".C.."})});
    Token* token = borrowed.token;
    EventLog log(token);
    using T = TokenEventType;

    token->moveLeft();   // the hole at (0,0)
    token->moveRight();  // lies on (2,0) and the fire at (3,0)
    finishRoll(token);
    EXPECT_EQ(log.types(), (std::vector<T>{T::MoveRefused, T::RollStarted, T::RollLanded, T::Restarted}));
    EXPECT_EQ(log.events[1].moves, 1) << "a roll starting is counted";
    EXPECT_EQ(log.events.back().cause, RestartCause::Fire);
    EXPECT_EQ(log.events.back().moves, 0);

    log.events.clear();
    token->moveDown();  // lies on (1,1) and (1,2)
    finishRoll(token);
    token->moveDown();  // upright on the change tile at (1,3): rock as the roll starts
    finishRoll(token);
    token->moveDown();  // off the board's edge
    EXPECT_EQ(log.types(), (std::vector<T>{T::RollStarted, T::RollLanded, T::MaterialChanged, T::RollStarted,
                                           T::RollLanded, T::MoveRefused}));
    EXPECT_EQ(log.events[2].material, TokenMaterial::Rock);
    EXPECT_EQ(log.events[4].moves, 2);
}

TEST(TokenUndo, KeysInTheGoalPauseAreDroppedUntilTheNextUpdate) {
    BorrowedToken borrowed({levelLinesFromArt({"S##G", "####"}), levelLinesFromArt({"S##G", "####"})});
    Token* token = borrowed.token;
    EventLog log(token);
    token->moveRight();
    finishRoll(token);
    token->moveRight();
    token->update(1.0);  // the goal: half a second's pause, then the next board
    ASSERT_EQ(token->levels->index, 1u);
    EXPECT_EQ(log.events[log.events.size() - 2].type, TokenEventType::GoalReached);
    EXPECT_EQ(log.events[log.events.size() - 2].moves, 2);
    EXPECT_EQ(log.events.back().type, TokenEventType::BoardEntered);
    EXPECT_EQ(log.events.back().board, 1u);

    // The key callback runs after the update that paused, before the next.
    token->moveRight();
    EXPECT_FALSE(token->rolling) << "a key from the pause became a move";
    token->update(0.016);
    token->moveRight();
    EXPECT_TRUE(token->rolling);
}

TEST(TokenUndo, JumpingToABoardStandsOnItsStartWithNoHistory) {
    BorrowedToken borrowed({levelLinesFromArt({"S##"}), levelLinesFromArt({"#S#"})});
    Token* token = borrowed.token;
    token->moveRight();
    finishRoll(token);
    token->enterBoard(1);
    EXPECT_EQ(token->levels->index, 1u);
    EXPECT_EQ(token->cubeA, (CubeCell{1, 0, low}));
    EXPECT_FALSE(token->undo());
    token->enterBoard(7);
    EXPECT_EQ(token->levels->index, 1u) << "no board 7";
}

}  // namespace
