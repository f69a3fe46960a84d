#include "board/Level.h"

#include <algorithm>

#include "board/Square.h"

namespace {

bool beforeInGrid(const std::unique_ptr<Square>& square, GridCell cell) {
    return square->gridX != cell.x ? square->gridX < cell.x : square->gridZ < cell.z;
}

}  // namespace

Level::Level() = default;

Level::~Level() = default;

void Level::setSquareType(int x, int z, int type) {
    if (!isOnGrid(x, z)) return;
    board.setSquareType(x, z, type);
    const GridCell cell{x, z};
    auto place = std::lower_bound(squares.begin(), squares.end(), cell, beforeInGrid);
    if (place == squares.end() || (*place)->gridX != x || (*place)->gridZ != z) {
        place = squares.insert(place, std::make_unique<Square>(x, z));
    }
    (*place)->setType(type);
}

Square* Level::squareAt(int x, int z) const {
    const GridCell cell{x, z};
    const auto place = std::lower_bound(squares.begin(), squares.end(), cell, beforeInGrid);
    if (place == squares.end() || (*place)->gridX != x || (*place)->gridZ != z) return nullptr;
    return place->get();
}

void Level::update(double dt) {
    for (const std::unique_ptr<Square>& square : squares) square->update(dt);
}

void Level::render() {
    for (const std::unique_ptr<Square>& square : squares) square->render();
}

void Level::renderOpaque() {
    for (const std::unique_ptr<Square>& square : squares) square->renderOpaque();
}

void Level::renderSeeThrough() {
    for (const std::unique_ptr<Square>& square : squares) square->renderSeeThrough();
}

void Level::renderDepth(GLuint depthProgram) {
    for (const std::unique_ptr<Square>& square : squares) square->renderDepth(depthProgram);
}
