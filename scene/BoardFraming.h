#pragma once
// How a board is framed when the block first stands on its start cell and
// the camera has settled there (no mouse turn, the 1024 x 768 window): which
// tiles a player sees whole, and whether the goal flag is on screen. A tile
// is seen whole when the four corners of its top face lie inside the window
// at least framingMargin pixels from every edge and the centre of its top
// face is not hidden behind the upright block; the goal is seen when its
// tile is and the top of its flag is inside the same margin.

#include <vector>

#include "board/BoardLayout.h"

constexpr float framingMargin = 16.0f;
// The goal flag's highest point above the board, at the goal cell's centre:
// the top of the pole's finial.
constexpr float goalFlagTop = 8.3f;

struct BoardFraming {
    int tiles = 0;
    int tilesInView = 0;
    bool goalInView = false;
    std::vector<GridCell> tilesOutOfView;

    bool wholeBoardInView() const { return tilesInView == tiles && goalInView; }
};

// anchor is the cell the camera began on: the first board's start.
BoardFraming frameBoard(const BoardLayout& board, GridCell anchor);
