#pragma once
// Shortest solutions by breadth-first search over the block's states (where
// cube A and cube B rest, and the material), with the game's own rules: a
// roll onto Fire in wood or Water in rock sends the block back to the start
// in wood, and a level is solved by a roll that ends upright on the goal.

#include <cstddef>
#include <string>

#include "board/BoardLayout.h"

struct Solution {
    bool solvable = false;
    int moves = 0;
    std::string path;  // over L R U D
    std::size_t statesVisited = 0;
};

Solution solveLevel(const BoardLayout& board);
