// The hint's arrow: a flat shaft and head lying just above the tiles, in
// bright yellow shading to orange at the tail, with a dark rim so that it
// reads on stone, fire, water and glass alike from the camera's height. Its
// skin maps straight down onto it, so the painter draws the rim from the
// same outline the mesh has.

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/GridCell.h"
#include "tools/assets/Models.h"
#include "tools/assets/Textures.h"

namespace assets {
namespace {

constexpr float cellSize = static_cast<float>(cellPitch);
// Above the tile tops (the board plane) far enough not to fight them for depth.
constexpr float lift = 0.08f;
// Nearly a whole cell: seen at the camera's slant, less looks like a mark
// on the tile rather than an arrow.
constexpr float tailX = -0.44f * cellSize;
constexpr float neckX = 0.0f;
constexpr float tipX = 0.46f * cellSize;
constexpr float shaftHalfWidth = 0.16f * cellSize;
constexpr float headHalfWidth = 0.4f * cellSize;
// The rim's width, in scene units.
constexpr float rimWidth = 0.18f;

// Where a point of the board plane falls on the skin: straight down, the
// tail on the left, +z at the bottom.
glm::vec2 skinPoint(float x, float z) {
    return {(x - tailX) / (tipX - tailX), (z + headHalfWidth) / (2.0f * headHalfWidth)};
}

// How far inside the outline a point lies (negative outside).
float depthInside(float x, float z) {
    const float side = std::abs(z);
    // The shaft's end at the neck is no edge: measured as if it ran on into
    // the head, which is wide enough there to cover it and its rim.
    const float shaft = std::min({x - tailX, neckX + 2.0f * rimWidth - x, shaftHalfWidth - side});
    // The head's two slanted edges run from its corners at the neck to the tip.
    const float slope = headHalfWidth / (tipX - neckX);
    const float slanted = ((tipX - x) * slope - side) / std::sqrt(1.0f + slope * slope);
    const float head = std::min(x - neckX, slanted);
    return std::max(shaft, head);
}

void addFlatTriangle(Mesh& mesh, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Counter-clockwise seen from above.
    if ((b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y) < 0.0f) std::swap(b, c);
    const auto vertex = [&mesh](glm::vec2 p) { return mesh.addVertex({p.x, lift, p.y}); };
    const auto skin = [&mesh](glm::vec2 p) { return mesh.addTexCoord(skinPoint(p.x, p.y)); };
    mesh.addTriangle(vertex(a), vertex(b), vertex(c), skin(a), skin(b), skin(c));
}

}  // namespace

ModelDescription buildHintArrowModel() {
    Mesh mesh;
    addFlatTriangle(mesh, {tailX, -shaftHalfWidth}, {neckX, -shaftHalfWidth}, {neckX, shaftHalfWidth});
    addFlatTriangle(mesh, {tailX, -shaftHalfWidth}, {neckX, shaftHalfWidth}, {tailX, shaftHalfWidth});
    addFlatTriangle(mesh, {neckX, -headHalfWidth}, {tipX, 0.0f}, {neckX, headHalfWidth});
    computeNormals(mesh);
    return describeModel({std::move(mesh)}, "arrow", placementOf(sceneModels::hintArrow), hintArrowSkinSize,
                         hintArrowSkinSize);
}

Image paintHintArrow() {
    const Color rim = rgb255(60, 30, 10);
    const Color tail = rgb255(255, 140, 20);
    const Color tip = rgb255(255, 240, 60);
    return paintImage(
        hintArrowSkinSize, hintArrowSkinSize,
        [&](glm::vec2 uv) {
            const float x = tailX + uv.x * (tipX - tailX);
            const float z = (uv.y * 2.0f - 1.0f) * headHalfWidth;
            if (depthInside(x, z) < rimWidth) return rim;
            return glm::mix(tail, tip, uv.x);
        },
        4);
}

}  // namespace assets
