// The change marker: a gem faceted in wood and stone that turns and bobs
// under the transparent change tile, inside a tilted ring that sways the
// other way. It wears the wood-and-stone skin (BoardTextures.cpp).

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

#include "tools/assets/Models.h"
#include "tools/assets/Surface.h"
#include "tools/assets/Textures.h"

namespace assets {
namespace {

// Its origin lands 1.5 units below the centre of the change tile's top. The
// tile's slab reaches 0.5 down, so the marker stays below 1.0 here.
const ModelPlacement markerPlacement = placementOf(sceneModels::changeMarker);

constexpr int frameCount = 24;  // one turn every 2.4 seconds
constexpr int gemSides = 8;
constexpr float gemRadius = 0.95f;
constexpr float girdleHeight = 0.1f;
constexpr float crownHeight = 0.7f;     // apex above the origin
constexpr float pavilionDepth = 1.05f;  // apex below the origin
constexpr float bobHeight = 0.1f;
constexpr float ringRadius = 1.45f;
constexpr float ringThickness = 0.09f;
constexpr float ringTilt = 25.0f;  // degrees

constexpr float pi = glm::pi<float>();

// One facet with its own three vertices (flat shaded), wound so that its
// front faces away from the gem's axis.
void addFacet(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ta, glm::vec2 tb, glm::vec2 tc,
              glm::vec3 centre) {
    const glm::vec3 outward = (a + b + c) / 3.0f - centre;
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) {
        std::swap(b, c);
        std::swap(tb, tc);
    }
    mesh.addTriangle(mesh.addVertex(a), mesh.addVertex(b), mesh.addVertex(c), mesh.addTexCoord(ta),
                     mesh.addTexCoord(tb), mesh.addTexCoord(tc));
}

void addGem(Mesh& mesh, float turn, float lift) {
    const glm::vec3 centre(0.0f, lift, 0.0f);
    const glm::vec3 top(0.0f, lift + crownHeight, 0.0f);
    const glm::vec3 bottom(0.0f, lift - pavilionDepth, 0.0f);
    for (int side = 0; side < gemSides; ++side) {
        const float a0 = turn + 2.0f * pi * side / gemSides;
        const float a1 = turn + 2.0f * pi * (side + 1) / gemSides;
        const glm::vec3 g0 = glm::vec3(gemRadius * std::cos(a0), lift + girdleHeight, gemRadius * std::sin(a0));
        const glm::vec3 g1 = glm::vec3(gemRadius * std::cos(a1), lift + girdleHeight, gemRadius * std::sin(a1));
        // Wood and stone alternate around the gem and between crown and pavilion.
        const float crownHalf = side % 2 == 0 ? 0.0f : 0.5f;
        const float pavilionHalf = 0.5f - crownHalf;
        addFacet(mesh, top, g0, g1, {crownHalf + 0.25f, 0.08f}, {crownHalf + 0.04f, 0.92f}, {crownHalf + 0.46f, 0.92f},
                 centre);
        addFacet(mesh, bottom, g0, g1, {pavilionHalf + 0.25f, 0.92f}, {pavilionHalf + 0.04f, 0.08f},
                 {pavilionHalf + 0.46f, 0.08f}, centre);
    }
}

void addRing(Mesh& mesh, float precession, float lift) {
    SurfaceGrid grid;
    grid.columns = 20;
    grid.rows = 6;
    grid.closedAlongU = true;
    grid.closedAlongV = true;
    const float tilt = glm::radians(ringTilt);
    // u runs along the ring (half of it wood, half stone), v around its tube.
    addSurface(
        mesh, grid,
        [&](float u, float v) {
            const float along = 2.0f * pi * u;
            const float around = 2.0f * pi * v;
            const glm::vec3 outward(std::cos(along), 0.0f, -std::sin(along));
            glm::vec3 p = outward * ringRadius +
                          ringThickness * (std::cos(around) * outward + std::sin(around) * glm::vec3(0, 1, 0));
            p = glm::vec3(p.x, p.y * std::cos(tilt) - p.z * std::sin(tilt),
                          p.y * std::sin(tilt) + p.z * std::cos(tilt));
            return turnedAboutY(p, precession) + glm::vec3(0.0f, lift, 0.0f);
        },
        SkinRect{{0.02f, 0.3f}, {0.98f, 0.7f}});
}

}  // namespace

ModelDescription buildChangeMarkerModel() {
    const auto markerAt = [](float phase) {
        Mesh mesh;
        // Whole turns and whole bobs per loop, so the last frame blends
        // smoothly back into the first.
        addGem(mesh, 2.0f * pi * phase, bobHeight * std::sin(4.0f * pi * phase));
        addRing(mesh, -2.0f * pi * phase, -0.25f);
        computeNormals(mesh);
        return mesh;
    };
    return describeModel(loopFrames(frameCount, markerAt), "spin", markerPlacement, woodStoneWidth, woodStoneHeight);
}

}  // namespace assets
