#pragma once
// How a board is framed when the block first stands on its start cell and
// the camera has settled there (no mouse turn), in a picture of a given size
// (the design's 1024 x 768 window unless told): which tiles a player sees
// whole, and whether the goal flag is on screen. A tile is seen whole when
// the four corners of its top face lie inside the picture at least the
// framing margin from every edge and the centre of its top face is not
// hidden behind the upright block; the goal is seen when its tile is and the
// top of its flag is inside the same margin.

#include <vector>

#include "board/BoardLayout.h"
#include "scene/ViewGeometry.h"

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

// The camera settles with the block's start cell where its start view shows
// the world origin, so framing depends only on where the tiles lie
// relative to the start.
BoardFraming frameBoard(const BoardLayout& board, viewGeometry::PictureSize picture = {});

// A picture of the shape aspectWidth : aspectHeight to frame boards in:
// 768 lines high and as wide as the shape asks, rounded to whole pixels.
// Any height would do, since the projection depends only on the shape and
// the margin grows with the height; 768 lines makes 4:3 the design's window.
viewGeometry::PictureSize framingPicture(double aspectWidth, double aspectHeight);
