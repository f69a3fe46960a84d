#pragma once
// What undo takes back: the block as it stood before each roll on the
// current board, with the move count then. A roll that ended in a fire or
// water restart stays in the history, so that it can be undone; entering a
// board and the restart key clear it. Shared by the game's Token and the
// rule player, so both undo alike.

#include <optional>
#include <vector>

#include "board/TokenRules.h"

struct BlockState {
    CubeCell cubeA;
    CubeCell cubeB;
    TokenMaterial material = TokenMaterial::Wood;
    int moves = 0;
};

class MoveHistory {
public:
    void recordRoll(const BlockState& before);
    // The state before the last roll, taken out of the history; nullopt when
    // there is nothing to undo.
    std::optional<BlockState> undo();
    void clear();
    bool empty() const { return states.empty(); }

private:
    std::vector<BlockState> states;
};
