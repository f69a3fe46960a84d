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

// The state of a block: anything with cubeA, cubeB, material and moves, as
// the Token and the rule player have.
template <class Block>
BlockState stateOf(const Block& block) {
    return {block.cubeA, block.cubeB, block.material, block.moves};
}

class MoveHistory {
public:
    void recordRoll(const BlockState& before);
    // Puts the block back as it stood before the last roll; false, and the
    // block untouched, when there is nothing to undo.
    template <class Block>
    bool undoInto(Block& block) {
        const std::optional<BlockState> before = undo();
        if (!before) return false;
        block.cubeA = before->cubeA;
        block.cubeB = before->cubeB;
        block.material = before->material;
        block.moves = before->moves;
        return true;
    }
    // The state before the last roll, taken out of the history; nullopt when
    // there is nothing to undo.
    std::optional<BlockState> undo();
    void clear();
    bool empty() const { return states.empty(); }

private:
    std::vector<BlockState> states;
};
