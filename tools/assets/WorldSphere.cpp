// The world sphere: a latitude-longitude sphere seen from inside, wearing
// an equirectangular sky-and-landscape skin (north pole at the skin's top,
// longitude growing to the right as seen from inside).

#include <algorithm>
#include <cmath>
#include <vector>

#include "md2/Md2Normals.h"
#include "tools/assets/Models.h"
#include "tools/assets/Surface.h"
#include "tools/assets/Textures.h"

namespace assets {
namespace {

// The load turns by 60 degrees about x, moves the origin to world (50, 0, 0)
// and the owner turns 180 degrees about y; positions are scaled by 7.
const ModelPlacement spherePlacement{{1, 0, 0}, 60.0f, {0, 1, 0}, 180.0f, 7.0f};
const glm::vec3 sphereOriginInWorld(50.0f, 0.0f, 0.0f);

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

// Where the lighting comes from and where the camera can be, in world
// units: the light is fixed; the camera hangs 40 above and 40 behind
// (towards +z) the cell it follows, turned by up to 40 degrees about it.
const glm::vec3 lightInWorld(-10.0f, 40.0f, -10.0f);
constexpr float cameraHeight = 40.0f;
constexpr float cameraBehind = 40.0f;
constexpr float maxYaw = 40.0f;
constexpr float boardSize = 196.0f;  // the last cell's origin
// Between the light and the middle of the board's camera positions.
const glm::vec3 sceneMiddleInWorld(45.0f, 40.0f, 65.0f);
constexpr float normalTilt = 35.0f;  // degrees
constexpr float tiltLean = 50.0f;    // degrees
// The toon shader's brightest band starts at a diffuse term of 0.66; its
// highlight appears where dot(normal, half-vector)^32 passes 0.5, that is
// within 12 degrees of the half-vector. Both limits keep a margin here.
constexpr float brightBandCosine = 0.72f;
constexpr float clearOfHighlightCosine = 0.95f;

// Seen from inside, the true normal points at the centre; with the light
// and the eye both near the centre that gives the brightest band, but also
// the toon highlight over the whole sky. Instead each vertex faces the
// middle of the scene tilted by 35 degrees, clear of every half-vector yet
// near enough to the light for the brightest band. On the walls the
// camera faces the tilt is downwards: the light and every camera hang 40
// above the board, so the half-vectors spread sideways, not up and down.
// The tilt varies smoothly over the sphere, so neighbouring vertices take
// neighbouring table normals and the blend between them stays clear of the
// highlight too. A smooth tilt must turn about somewhere (twice on a
// sphere); leaning its pull 50 degrees from straight down towards +z puts
// those places high in the sky ahead of the camera and low behind it,
// where the camera, looking 45 degrees down towards -z, never looks.
glm::vec3 backdropNormal(glm::vec3 position) {
    const glm::vec3 toLight = glm::normalize(lightInWorld - sphereOriginInWorld - position);
    std::vector<glm::vec3> halfVectors;
    for (float x = 0.0f; x <= boardSize; x += boardSize / 4.0f) {
        for (float z = 0.0f; z <= boardSize; z += boardSize / 4.0f) {
            for (float yaw : {-maxYaw, 0.0f, maxYaw}) {
                const glm::vec3 eye = glm::vec3(x, cameraHeight, z) +
                                      cameraBehind * glm::vec3(std::sin(glm::radians(yaw)), 0.0f,
                                                               std::cos(glm::radians(yaw)));
                const glm::vec3 toEye = glm::normalize(eye - sphereOriginInWorld - position);
                halfVectors.push_back(glm::normalize(toLight + toEye));
            }
        }
    }
    const glm::vec3 toScene = glm::normalize(sceneMiddleInWorld - sphereOriginInWorld - position);
    const float lean = glm::radians(tiltLean);
    const glm::vec3 pull(0.0f, -std::cos(lean), std::sin(lean));
    const glm::vec3 tiltDirection = glm::normalize(pull - glm::dot(pull, toScene) * toScene);
    const float tilt = glm::radians(normalTilt);
    const glm::vec3 wanted = std::cos(tilt) * toScene + std::sin(tilt) * tiltDirection;

    const glm::mat3 turn = spherePlacement.rotation();
    glm::vec3 best = wanted;
    float bestCloseness = -2.0f;
    for (const auto& entry : md2Normals) {
        // The draw sends the table normal; the model's turn carries it into the scene.
        const glm::vec3 normal = turn * glm::vec3(entry[0], entry[1], entry[2]);
        if (glm::dot(normal, toLight) < brightBandCosine) continue;
        float highlight = -2.0f;
        for (const glm::vec3& half : halfVectors) highlight = std::max(highlight, glm::dot(normal, half));
        if (highlight > clearOfHighlightCosine) continue;
        const float closeness = glm::dot(normal, wanted);
        if (closeness > bestCloseness) {
            bestCloseness = closeness;
            best = normal;
        }
    }
    return best;
}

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
            const float longitude = 6.2831853f * u;
            const float polar = 3.14159265f * (1.0f - v);
            return centreInWorld - sphereOriginInWorld +
                   radius * glm::vec3(std::sin(polar) * std::cos(longitude), std::cos(polar),
                                      std::sin(polar) * std::sin(longitude));
        },
        skin);
    mesh.normals.clear();
    for (const glm::vec3& position : mesh.positions) mesh.normals.push_back(backdropNormal(position));

    ModelDescription model;
    model.frames.push_back(std::move(mesh));
    model.frameName = "sphere";
    model.placement = spherePlacement;
    model.skinWidth = skyWidth;
    model.skinHeight = skyHeight;
    return model;
}

}  // namespace assets
