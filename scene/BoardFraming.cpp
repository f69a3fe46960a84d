/*
 * Projects the top corners of each non-empty tile through the view settled on the start cell and
 * tests them against the framing margin. It then ray-tests the tile's centre against the upright
 * block's box. The counts, the unseen cells and the goal flag's visibility go into a BoardFraming.
 * framingPicture turns an aspect ratio into the picture size the test uses.
 */
#include "scene/BoardFraming.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/TokenRules.h"
#include "scene/ViewGeometry.h"

namespace {

using viewGeometry::PictureSize;
using viewGeometry::ScreenPoint;

// A point flagged as behind the eye fails, whatever its x and y.
bool insideMargin(const ScreenPoint& point, PictureSize picture) {
    const float margin = viewGeometry::framingMarginOf(picture);
    return !point.behind && point.x >= margin && point.y >= margin &&
           point.x <= static_cast<float>(picture.width) - margin &&
           point.y <= static_cast<float>(picture.height) - margin;
}

// Tile centres lie on the plane y = 0, cellPitch apart along x and z.
glm::vec3 cellCentre(int x, int z) {
    return glm::vec3(static_cast<float>(cellPitch * x), 0.0f, static_cast<float>(cellPitch * z));
}

struct Box {
    glm::vec3 low;
    glm::vec3 high;
};

// The upright block on its start cell.
Box blockOn(GridCell cell) {
    const glm::vec3 centre = cellCentre(cell.x, cell.z);
    const glm::vec3 half(cellPitch / 2.0f, 0.0f, cellPitch / 2.0f);
    // The box covers the cell's footprint and rises two cube heights: the block standing upright.
    return {centre - half, centre + glm::vec3(half.x, 2.0f * BlockGeometry::cubeHeight, half.z)};
}

// Whether the segment from the eye to the point passes through the box
// before it reaches the point (slab test).
bool hiddenBy(const Box& box, glm::vec3 eye, glm::vec3 point) {
    const glm::vec3 direction = point - eye;
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this slab: the segment lies inside it all the way or misses the box
        // entirely.
        if (direction[axis] == 0.0f) {
            if (eye[axis] < box.low[axis] || eye[axis] > box.high[axis]) return false;
            continue;
        }
        // Parameters along the segment, 0 at the eye and 1 at the point, where it crosses the
        // slab's two planes.
        float entry = (box.low[axis] - eye[axis]) / direction[axis];
        float exit = (box.high[axis] - eye[axis]) / direction[axis];
        if (entry > exit) std::swap(entry, exit);
        enter = std::max(enter, entry);
        leave = std::min(leave, exit);
        // Disjoint slab intervals mean the segment misses the box.
        if (enter > leave) return false;
    }
    // Touching the box only at the point itself does not hide it.
    constexpr float onThePoint = 0.999f;
    // A segment entering the box at 0.5 is hidden; one first touching it at 0.9995, on the point,
    // is not.
    return enter < onThePoint;
}

}  // namespace

BoardFraming frameBoard(const BoardLayout& board, PictureSize picture) {
    const glm::mat4 view = viewGeometry::viewSettledOn(viewGeometry::startViewCell, board.start);
    const glm::vec3 eye = viewGeometry::eyeOf(view);
    const Box block = blockOn(board.start);
    const float halfWidth = cellPitch / 2.0f;
    const float halfDepth = cellPitch / 2.0f;

    BoardFraming framing;
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            if (board.typeAt(x, z) == SquareType::Empty) continue;
            ++framing.tiles;
            const glm::vec3 centre = cellCentre(x, z);
            const std::array<glm::vec3, 4> corners = {
                centre + glm::vec3(-halfWidth, 0.0f, -halfDepth), centre + glm::vec3(halfWidth, 0.0f, -halfDepth),
                centre + glm::vec3(halfWidth, 0.0f, halfDepth), centre + glm::vec3(-halfWidth, 0.0f, halfDepth)};
            bool seen = std::all_of(corners.begin(), corners.end(), [&](glm::vec3 corner) {
                return insideMargin(viewGeometry::project(view, corner, picture), picture);
            });
            // The block stands on the start tile itself.
            if (GridCell{x, z} != board.start && hiddenBy(block, eye, centre)) seen = false;
            if (seen) {
                ++framing.tilesInView;
            } else {
                framing.tilesOutOfView.push_back({x, z});
            }
            if (GridCell{x, z} == board.goal) {
                const glm::vec3 flagTop = centre + glm::vec3(0.0f, goalFlagTop, 0.0f);
                // Only the goal cell sets this, so a board whose goal cell is empty leaves
                // goalInView false.
                framing.goalInView = seen && insideMargin(viewGeometry::project(view, flagTop, picture), picture);
            }
        }
    }
    return framing;
}

PictureSize framingPicture(double aspectWidth, double aspectHeight) {
    const double height = viewGeometry::windowHeight;
    // For 16:9, 768 × 16 / 9 = 1365.33, which rounds to a width of 1365 pixels.
    return {static_cast<int>(std::lround(height * aspectWidth / aspectHeight)), viewGeometry::windowHeight};
}
