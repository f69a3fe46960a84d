// The world sphere: a latitude-longitude sphere seen from inside, wearing
// an equirectangular sky-and-landscape skin (north pole at the skin's top,
// longitude growing to the right as seen from inside).

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "tools/assets/Models.h"
#include "tools/assets/Surface.h"
#include "tools/assets/Textures.h"

namespace assets {
namespace {

// The load's turn is about x, so the translation along x lands unturned in
// the world.
const ModelPlacement spherePlacement = placementOf(sceneModels::worldSphere);
const glm::vec3 sphereOriginInWorld = sceneModels::worldSphere.translation;

// Centred over the middle of the board, whatever the load does with the
// model's origin, so that the backdrop looks alike from every cell. The
// radius encloses the board (0..196 in x and z), every camera above it (at
// most about 190 units from the centre) and the bird's circle, and keeps
// the far side inside the far plane (1000): 190 + 700 < 1000.
const glm::vec3 centreInWorld(98.0f, 0.0f, 98.0f);
constexpr float radius = 700.0f;
// 64 x 32 cells give 16 x 16 texels each on the 1024 x 512 skin, and stay
// inside the format's limits: 1986 vertices, 3968 triangles.
constexpr int longitudeCells = 64;
constexpr int latitudeCells = 32;

}  // namespace

ModelDescription buildWorldSphereModel() {
    Mesh mesh;
    SurfaceGrid grid;
    grid.columns = longitudeCells;
    grid.rows = latitudeCells;
    grid.closedAlongU = true;
    grid.pointAtFirstRow = true;
    grid.pointAtLastRow = true;
    // v runs from the south pole up, so that the front (cross(dP/du, dP/dv))
    // faces the centre; the skin is therefore read from its bottom up.
    const SkinRect skin{{0.0f, 1.0f}, {1.0f, 0.0f}};
    addSurface(
        mesh, grid,
        [](float u, float v) {
            const float longitude = glm::two_pi<float>() * u;
            const float polar = glm::pi<float>() * (1.0f - v);
            return centreInWorld - sphereOriginInWorld +
                   radius * glm::vec3(std::sin(polar) * std::cos(longitude), std::cos(polar),
                                      std::sin(polar) * std::sin(longitude));
        },
        skin);
    // Normals point at the centre: the inside is the side that is seen.
    mesh.normals.clear();
    for (const glm::vec3& position : mesh.positions) {
        mesh.normals.push_back(glm::normalize(centreInWorld - sphereOriginInWorld - position));
    }

    return describeModel({std::move(mesh)}, "sphere", spherePlacement, skyWidth, skyHeight);
}

}  // namespace assets
