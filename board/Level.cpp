/*
 * Keeps a board's type grid and a vector of Squares, one for each cell given a type, in step. The
 * vector stays sorted in grid order (x, then z), so lookups and inserts use binary search. Each
 * drawing pass goes square by square, or through the tile batch once it is ready. The batch is
 * rebuilt lazily on the next draw after any change.
 */
#include "board/Level.h"

#include <algorithm>

#include "board/Square.h"
#include "md2/Md2FrameStream.h"

namespace {

bool beforeInGrid(const std::unique_ptr<Square>& square, GridCell cell) {
    // Compares x first, then z, the same order the squares are kept in, so lower_bound finds
    // either the cell's square or the place to insert it.
    return square->gridX != cell.x ? square->gridX < cell.x : square->gridZ < cell.z;
}

}  // namespace

Level::Level() = default;

Level::~Level() = default;

void Level::setSquareType(int x, int z, int type) {
    // Off-grid cells are turned away before any Square is made for them.
    if (!isOnGrid(x, z)) return;
    board.setSquareType(x, z, type);
    const GridCell cell{x, z};
    auto place = std::lower_bound(squares.begin(), squares.end(), cell, beforeInGrid);
    // Inserting at lower_bound keeps the vector sorted. A cell set twice keeps its one Square,
    // whose type is changed.
    if (place == squares.end() || (*place)->gridX != x || (*place)->gridZ != z) {
        place = squares.insert(place, std::make_unique<Square>(x, z));
    }
    (*place)->setType(type);
    // Any change makes the batch stale, so the next draw rebuilds it.
    tilesCurrent = false;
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

GLuint Level::textureLeftBound() const {
    // Searching back from the last square finds the texture that render(), drawing forwards, binds
    // last. A square that returns 0 draws nothing and is skipped.
    for (auto square = squares.rbegin(); square != squares.rend(); ++square) {
        if (const GLuint texture = (*square)->textureLeftBound()) return texture;
    }
    return 0;
}

TileBatch& Level::batchedTiles() {
    if (!tilesCurrent) {
        std::vector<const Square*> inOrder;
        inOrder.reserve(squares.size());
        for (const std::unique_ptr<Square>& square : squares) inOrder.push_back(square.get());
        // The batch gets non-owning pointers in grid order; the squares themselves stay owned by
        // the vector.
        tiles.build(inOrder);
        tilesCurrent = true;
    }
    return tiles;
}

// A square's flag or change model before any tile, as the square itself
// draws them: each stands on or under its own tile, which must not hide it
// where the two meet.
void Level::renderOpaque() {
    // The empty check is what makes squares.front() valid below.
    if (squares.empty()) return;
    const TileBatch& batch = batchedTiles();
    // Until the batch is ready, each square draws itself in full, tiles included.
    if (!batch.ready()) {
        for (const std::unique_ptr<Square>& square : squares) square->renderOpaque();
        return;
    }
    // Flags and change models are drawn first, square by square, before the batched tiles.
    for (const std::unique_ptr<Square>& square : squares) square->renderExtra();
    glUseProgram(TileBatch::programs().toon);
    batch.drawOpaque();
    // After the batch's toon program, the program of the first square is made current again.
    glUseProgram(squares.front()->program);
}

void Level::renderSeeThrough() {
    if (squares.empty()) return;
    const TileBatch& batch = batchedTiles();
    if (!batch.ready()) {
        for (const std::unique_ptr<Square>& square : squares) square->renderSeeThrough();
        return;
    }
    glUseProgram(TileBatch::programs().toon);
    batch.drawSeeThrough();
    glUseProgram(squares.front()->program);
}

void Level::addAnimatedModels(Md2FrameStream& frameStream) const {
    for (const std::unique_ptr<Square>& square : squares) {
        if (const Md2Model* model = square->animatedModel()) frameStream.add(*model);
    }
}

void Level::renderDepth(GLuint depthProgram) {
    if (squares.empty()) return;
    const TileBatch& batch = batchedTiles();
    if (!batch.ready()) {
        for (const std::unique_ptr<Square>& square : squares) square->renderDepth(depthProgram);
        return;
    }
    // Same order as the opaque pass: each square's extra models, then the batch under its own
    // depth program, and then the caller's program is restored.
    for (const std::unique_ptr<Square>& square : squares) square->renderExtraDepth(depthProgram);
    glUseProgram(TileBatch::programs().depth);
    batch.drawDepth();
    glUseProgram(depthProgram);
}
