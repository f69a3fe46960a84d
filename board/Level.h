#pragma once
// One board: a fixed sizeX x sizeZ grid of squares lying in the world's
// y = 0 plane, grid[x][z] at world (4x, 0, 4z), plus its start and goal
// cells. Every position holds a Square from construction on (all Empty at
// first); the level owns them. start and goal are the last Start and Goal
// squares set, (0, 0) until then, and are never cleared.

#include <GL/glew.h>

#include <vector>

#include "board/BoardLayout.h"
#include "board/GridCell.h"

class Square;

class Level {
public:
    Level();
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // Coordinates outside the grid have no square and are ignored.
    void setSquareType(int x, int z, int type);
    // Total: outside the grid reads as Empty.
    int typeAt(int x, int z) const;
    // The board as the rules and the solver see it.
    BoardLayout layout() const;
    void update(double dt);
    // Every square whole, in grid order.
    void render();
    // The main pass in two steps, each in grid order: the opaque parts of
    // every square, then (after the backdrop) the see-through tiles.
    void renderOpaque();
    void renderSeeThrough();
    void renderDepth(GLuint depthProgram);

    int sizeX = gridSize;
    int sizeZ = gridSize;
    std::vector<std::vector<Square*>> grid;  // grid[x][z]
    GridCell start;
    GridCell goal;
};
