#pragma once
// What undo takes back: the block as it stood before each roll on the
// current board, with the move count then. A roll that ended in a fire or
// water restart stays in the history, so that it can be undone; entering a
// board clears it. The restart key sets the attempt it cleared aside (the
// block as it stood and its history), and an undo right after it brings that
// attempt back whole; the next roll or restart forgets it. Shared by the
// game's Token and the rule player, so both undo alike.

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
    // The restart key, with the block as it stood: the history is emptied
    // and, unless it was empty already, kept aside with that state for an
    // undo to bring back.
    void restart(const BlockState& current);
    // Puts the block back as it stood before the last roll, or as it stood
    // before a restart right after one; false, and the block untouched, when
    // there is nothing to undo.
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
    // The state undo goes back to, taken out of the history; nullopt when
    // there is nothing to undo.
    std::optional<BlockState> undo();
    // A board entered: nothing to undo, no restart to take back.
    void clear();
    bool empty() const { return states.empty() && !restartedAttempt; }

private:
    struct Attempt {
        BlockState block;
        std::vector<BlockState> states;
    };

    std::vector<BlockState> states;
    std::optional<Attempt> restartedAttempt;
};
