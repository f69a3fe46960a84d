#pragma once
// Shortest solutions by breadth-first search over the block's states (where
// cube A and cube B rest, and the material), with the game's own rules: a
// roll onto Fire in wood or Water in rock sends the block back to the start
// in wood, and a level is solved by a roll that ends upright on the goal.

#include <cstddef>
#include <optional>
#include <string>

#include "board/BoardLayout.h"
#include "board/TokenRules.h"

struct Solution {
    bool solvable = false;
    int moves = 0;
    std::string path;  // over L R U D
    std::size_t statesVisited = 0;
};

// From the board's start, upright in wood: the board's par.
Solution solveLevel(const BoardLayout& board);
// From wherever the block rests on the board (cube A and B as the rules keep
// them, on the board's cells) in either material. A restart on the way still
// sends the block to the board's start in wood.
Solution solveFrom(const BoardLayout& board, const CubeCell& a, const CubeCell& b, TokenMaterial material);

// The first roll of a shortest solution from there; none when the board
// cannot be solved from there, or the block already stands on the goal.
std::optional<RollDirection> hintFrom(const BoardLayout& board, const CubeCell& a, const CubeCell& b,
                                      TokenMaterial material);
