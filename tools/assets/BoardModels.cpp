// The token's cube and the board tile: plain boxes, one frame each, every
// face with its own four vertices so the toon shading shows flat faces.

#include "board/GridCell.h"
#include "tools/assets/Models.h"
#include "tools/assets/Surface.h"
#include "tools/assets/Textures.h"

namespace assets {
namespace {

constexpr float cellSize = static_cast<float>(cellPitch);  // the cube's side too: it fills its cell
// Deep enough to read as a slab from the camera's 45 degrees, shallow enough
// to leave room for the change marker 1.5 units below the board.
constexpr float tileDepth = 0.5f;

const SkinRect wholeSkin{{0.0f, 0.0f}, {1.0f, 1.0f}};

struct BoxFace {
    glm::vec3 normal;
    glm::vec3 up;  // the skin's top points this way
};
// Sides with the skin upright; the top with the skin's top away from +z,
// where the camera looks from.
const BoxFace boxFaces[6] = {
    {{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, -1}}, {{0, -1, 0}, {0, 0, 1}},
};

// A box from low to high, each face mapped with skinFor(face).
template <typename SkinFor>
void addBox(Mesh& mesh, glm::vec3 low, glm::vec3 high, SkinFor skinFor) {
    const glm::vec3 centre = (low + high) * 0.5f;
    const glm::vec3 half = (high - low) * 0.5f;
    for (const BoxFace& face : boxFaces) {
        // right x up = normal makes the corners counter-clockwise seen from outside.
        const glm::vec3 right = glm::cross(face.up, face.normal);
        const glm::vec3 faceCentre = centre + face.normal * half;
        const glm::vec3 u = right * half;
        const glm::vec3 v = face.up * half;
        addFlatQuad(mesh, faceCentre - u - v, faceCentre + u - v, faceCentre + u + v, faceCentre - u + v,
                    skinFor(face));
    }
    computeNormals(mesh);
}

}  // namespace

ModelDescription buildCubeModel() {
    Mesh mesh;
    const float half = cellSize / 2.0f;
    addBox(mesh, glm::vec3(-half), glm::vec3(half), [](const BoxFace&) { return wholeSkin; });
    return describeModel({std::move(mesh)}, "cube", placementOf(sceneModels::cube), boardTextureSize, boardTextureSize);
}

ModelDescription buildTileModel() {
    Mesh mesh;
    const float half = cellSize / 2.0f;
    // The sides show the top edge of the skin, as deep as the slab, so the
    // border of the top face runs on down them.
    const SkinRect sideSkin{{0.0f, 0.0f}, {1.0f, tileDepth / cellSize}};
    addBox(mesh, glm::vec3(-half, -tileDepth, -half), glm::vec3(half, 0.0f, half),
           [&](const BoxFace& face) { return face.normal.y != 0.0f ? wholeSkin : sideSkin; });
    return describeModel({std::move(mesh)}, "tile", placementOf(sceneModels::tile), boardTextureSize, boardTextureSize);
}

}  // namespace assets
