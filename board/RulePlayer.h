#pragma once
// The token's rules played over a list of boards without animation: each
// move is a whole roll with everything it sets off (goal, next level, tile
// restart), exactly as the game's Token plays them once its roll is over,
// plus the player's undo and restart. What the level tool replays and what
// tests check the Token against.

#include <cstddef>
#include <vector>

#include "board/BoardLayout.h"
#include "board/MoveHistory.h"
#include "board/TokenRules.h"

struct MoveReport {
    bool accepted = false;
    bool reachedGoal = false;
    bool restarted = false;
};

class RulePlayer {
public:
    // Starts upright on the first board's start in wood. The boards are not
    // owned and must outlive the player; there must be at least one.
    explicit RulePlayer(std::vector<const BoardLayout*> boards);

    MoveReport move(RollDirection direction);
    // Back to the block's cells, material and move count before the last
    // roll on this board, or before a restart right after one; false when
    // there is nothing to undo.
    bool undo();
    // The restart key: upright on the start in wood, no moves, no history;
    // an undo right after it brings back the attempt it cleared.
    void restart();
    const BoardLayout& board() const { return *boards[index]; }

    std::vector<const BoardLayout*> boards;
    std::size_t index = 0;
    CubeCell cubeA;
    CubeCell cubeB;
    TokenMaterial material = TokenMaterial::Wood;
    int moves = 0;
    MoveHistory history;

private:
    void placeOnBoard(std::size_t boardIndex);
};
