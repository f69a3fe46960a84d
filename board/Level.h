#pragma once
// One board: a fixed 50 x 50 grid lying in the world's y = 0 plane, cell
// (x, z) at world (4x, 0, 4z), plus its start and goal cells. The board's
// type grid (the rules' own BoardLayout) answers every question about it;
// a Square exists only for a cell that has been given a type, so a board
// keeps its few dozen tiles rather than 2,500 mostly empty squares. start
// and goal are the last Start and Goal cells set, (0, 0) until then, and are
// never cleared.

#include <GL/glew.h>

#include <memory>
#include <vector>

#include "board/BoardLayout.h"
#include "board/GridCell.h"
#include "board/TileBatch.h"

class Md2FrameStream;
class Square;

class Level {
public:
    Level();
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // Coordinates outside the grid are ignored.
    void setSquareType(int x, int z, int type);
    // Total: outside the grid reads as Empty.
    int typeAt(int x, int z) const { return board.typeAt(x, z); }
    // The board as the rules and the solver see it.
    const BoardLayout& layout() const { return board; }
    GridCell start() const { return board.start; }
    GridCell goal() const { return board.goal; }
    // The square of a cell that has been given a type; nullptr for any other.
    Square* squareAt(int x, int z) const;

    void update(double dt);
    // Every square whole, in grid order (x outer, z inner), a draw each.
    void render();
    // The main pass in two steps: the opaque parts of every square, then
    // (after the backdrop) the see-through tiles. The flags and change
    // models square by square in grid order, the tiles in the batch's few
    // draws when it is ready, else square by square too. The toon program
    // is current when each returns.
    void renderOpaque();
    void renderSeeThrough();
    // The texture render() leaves bound: the last square's in grid order
    // that draws anything; 0 when none does.
    GLuint textureLeftBound() const;
    // Like renderOpaque; depthProgram is current when it returns.
    void renderDepth(GLuint depthProgram);
    // Adds the models that animate on this board to the frame's stream.
    void addAnimatedModels(Md2FrameStream& frameStream) const;

private:
    // The batch, built again on the first draw after a square changed.
    TileBatch& batchedTiles();

    BoardLayout board;
    // In grid order, which every pass draws in.
    std::vector<std::unique_ptr<Square>> squares;
    TileBatch tiles;
    bool tilesCurrent = false;
};
