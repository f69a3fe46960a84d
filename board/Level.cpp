#include "board/Level.h"

#include "board/Square.h"

// Built row by row, x outer and z inner; every pass visits them in the same
// order.
Level::Level() : grid(static_cast<std::size_t>(sizeX)) {
    for (int x = 0; x < sizeX; ++x) {
        grid[x].reserve(static_cast<std::size_t>(sizeZ));
        for (int z = 0; z < sizeZ; ++z) grid[x].push_back(new Square(x, z));
    }
}

Level::~Level() {
    for (std::vector<Square*>& row : grid) {
        for (Square* square : row) delete square;
    }
}

void Level::setSquareType(int x, int z, int type) {
    if (x < 0 || x >= sizeX || z < 0 || z >= sizeZ) return;
    noteStartOrGoal(start, goal, x, z, type);
    grid[x][z]->setType(type);
}

int Level::typeAt(int x, int z) const {
    if (x < 0 || x >= sizeX || z < 0 || z >= sizeZ) return SquareType::Empty;
    return grid[x][z]->type;
}

BoardLayout Level::layout() const {
    BoardLayout board;
    for (int x = 0; x < sizeX; ++x) {
        for (int z = 0; z < sizeZ; ++z) board.setSquareType(x, z, typeAt(x, z));
    }
    board.start = start;
    board.goal = goal;
    return board;
}

void Level::update(double dt) {
    for (std::vector<Square*>& row : grid) {
        for (Square* square : row) square->update(dt);
    }
}

void Level::render() {
    for (std::vector<Square*>& row : grid) {
        for (Square* square : row) square->render();
    }
}

void Level::renderOpaque() {
    for (std::vector<Square*>& row : grid) {
        for (Square* square : row) square->renderOpaque();
    }
}

void Level::renderSeeThrough() {
    for (std::vector<Square*>& row : grid) {
        for (Square* square : row) square->renderSeeThrough();
    }
}

void Level::renderDepth(GLuint depthProgram) {
    for (std::vector<Square*>& row : grid) {
        for (Square* square : row) square->renderDepth(depthProgram);
    }
}
