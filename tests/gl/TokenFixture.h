#pragma once
// The game's own Token, as the Application in this process made it, and a
// way to borrow it for a scenario: a board list of the test's making that is
// handed back to the shipped list afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/LevelList.h"
#include "board/Token.h"
#include "tests/support/TempDir.h"

// The Token, standing on the shipped level list. Should the Application not
// have handed it a list, the shipped list is read here once and kept for the
// rest of the process, as the Application would keep it.
inline Token* gameToken() {
    Token* token = Token::instance();
    if (token->levels == nullptr) {
        static LevelList* shipped = new LevelList("levels/levels.data");
        token->setLevelList(shipped);
    }
    return token;
}

// Plays a roll to its end, whatever is left of it, and the frame after it:
// keys pressed during a goal's pause act only from that frame on.
inline void finishRoll(Token* token) {
    token->update(1.0);
    token->update(0.0);
}

// Level files written to a fresh directory, listed in order, read into a
// LevelList and given to the game's Token; the destructor puts the Token back
// on its own list, at its first level.
class BorrowedToken {
public:
    explicit BorrowedToken(const std::vector<std::vector<std::string>>& boardsAsLines) {
        token = gameToken();
        original = token->levels;
        std::string list;
        for (std::size_t i = 0; i < boardsAsLines.size(); ++i) {
            std::string text;
            for (const std::string& line : boardsAsLines[i]) text += line + "\n";
            list += dir.write("level" + std::to_string(i) + ".txt", text) + "\n";
        }
        levels = std::make_unique<LevelList>(dir.write("levels.data", list));
        token->setLevelList(levels.get());
    }
    ~BorrowedToken() {
        finishRoll(token);
        token->setLevelList(original);
    }
    BorrowedToken(const BorrowedToken&) = delete;
    BorrowedToken& operator=(const BorrowedToken&) = delete;

    Token* token = nullptr;
    std::unique_ptr<LevelList> levels;

private:
    TempDir dir;
    LevelList* original = nullptr;
};
