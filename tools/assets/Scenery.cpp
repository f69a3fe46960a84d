// Scenery the game loads but never draws: a potted plant and a fountain,
// one frame each, with their skins.

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "tools/assets/Materials.h"
#include "tools/assets/Models.h"
#include "tools/assets/Noise.h"
#include "tools/assets/Surface.h"
#include "tools/assets/Textures.h"

namespace assets {
namespace {

// Both load turned -90 degrees about x, standing on the board plane.
const ModelPlacement plantPlacement = placementOf(sceneModels::plant);
const ModelPlacement fountainPlacement = placementOf(sceneModels::fountain);

constexpr float pi = glm::pi<float>();

// Plant skin: leaf on the top half, pot and soil below.
const SkinRect leafSkin{{0.02f, 0.02f}, {0.98f, 0.48f}};
const SkinRect potSkin{{0.0f, 0.52f}, {0.5f, 0.98f}};
const SkinRect soilSkin{{0.52f, 0.52f}, {0.98f, 0.98f}};

// Fountain skin: stone on the left half, water on the right.
const SkinRect stoneSkin{{0.0f, 0.0f}, {0.5f, 1.0f}};
const SkinRect waterSkin{{0.5f, 0.0f}, {1.0f, 1.0f}};

constexpr int leafCount = 7;
constexpr float potTop = 0.8f;

// A leaf arching out of the pot: u from its base to its tip, v across.
glm::vec3 leafPoint(int leaf, float u, float v) {
    const float heading = 2.0f * pi * (leaf + 0.3f * (leaf % 2)) / leafCount;
    const float length = 1.3f + 0.25f * static_cast<float>(leaf % 3);
    const float width = 0.24f * std::sin(pi * std::pow(u, 0.7f));
    const glm::vec3 out(std::cos(heading), 0.0f, -std::sin(heading));
    const glm::vec3 across(std::sin(heading), 0.0f, std::cos(heading));
    const float rise = 1.4f * u - 1.1f * u * u;
    // A shallow fold along the midrib.
    const float fold = 0.06f * std::fabs(2.0f * v - 1.0f);
    return glm::vec3(0.0f, potTop - 0.05f + rise * length * 0.8f + fold, 0.0f) + out * (0.1f + length * u) +
           across * (width * (2.0f * v - 1.0f));
}

}  // namespace

ModelDescription buildPlantModel() {
    Mesh mesh;
    addLathe(mesh, {{0.3f, 0.0f}, {0.45f, potTop - 0.1f}, {0.5f, potTop - 0.1f}, {0.5f, potTop}, {0.42f, potTop}}, 12,
             potSkin);
    addLathe(mesh, {{0.42f, potTop - 0.08f}, {0.0f, potTop - 0.05f}}, 12, soilSkin);
    SurfaceGrid grid;
    grid.columns = 5;
    grid.rows = 1;
    for (int leaf = 0; leaf < leafCount; ++leaf) {
        // Upper and under side of each leaf.
        addSurface(
            mesh, grid, [&](float u, float v) { return leafPoint(leaf, u, v); }, leafSkin);
        addSurface(
            mesh, grid, [&](float u, float v) { return leafPoint(leaf, u, 1.0f - v); }, leafSkin);
    }
    computeNormals(mesh);
    return describeModel({std::move(mesh)}, "plant", plantPlacement, scenerySkinSize, scenerySkinSize);
}

ModelDescription buildFountainModel() {
    Mesh mesh;
    constexpr int segments = 20;
    // Basin: outer wall, rim, inner wall; then the pool inside it.
    addLathe(mesh, {{2.5f, 0.0f}, {2.6f, 0.6f}, {2.6f, 0.7f}, {2.3f, 0.7f}, {2.25f, 0.45f}}, segments, stoneSkin);
    addLathe(mesh, {{2.25f, 0.45f}, {0.35f, 0.45f}}, segments, waterSkin);
    // Column and upper bowl, its pool, and the spout.
    addLathe(mesh, {{0.35f, 0.45f}, {0.3f, 1.6f}, {1.0f, 1.9f}, {1.05f, 2.05f}, {0.9f, 2.05f}, {0.88f, 1.98f}},
             segments, stoneSkin);
    addLathe(mesh, {{0.88f, 1.98f}, {0.12f, 1.98f}}, segments, waterSkin);
    addLathe(mesh, {{0.12f, 1.98f}, {0.1f, 2.6f}, {0.0f, 2.7f}}, 8, stoneSkin);
    computeNormals(mesh);
    return describeModel({std::move(mesh)}, "fountain", fountainPlacement, scenerySkinSize, scenerySkinSize);
}

Image paintPlantSkin() {
    return paintImage(
        scenerySkinSize, scenerySkinSize,
        [](glm::vec2 uv) {
            if (uv.y < 0.5f) {
                // Leaf: u along it, v across; a pale midrib and veins.
                const glm::vec2 leaf((uv.x - 0.02f) / 0.96f, (uv.y - 0.02f) / 0.46f);
                const float fromRib = std::fabs(leaf.y - 0.5f);
                Color color = glm::mix(rgb255(58, 128, 52), rgb255(96, 160, 70), leaf.x);
                const float vein = std::fabs(std::sin((leaf.x * 9.0f - fromRib * 4.0f) * pi));
                color = glm::mix(color, rgb255(150, 196, 110), (1.0f - glm::smoothstep(0.0f, 0.04f, fromRib)) * 0.8f);
                color *= 0.92f + 0.08f * vein;
                color.a = 1.0f;
                return color;
            }
            if (uv.x < 0.5f) {
                const float band = glm::smoothstep(0.78f, 0.8f, (uv.y - 0.52f) / 0.46f);
                return rgb255(184, 98, 62) * (0.9f + 0.1f * fractalNoise(uv * 20.0f, 2, 401u)) * (1.0f - 0.15f * band);
            }
            return rgb255(70, 50, 36) * (0.8f + 0.25f * fractalNoise(uv * 30.0f, 3, 402u));
        },
        2);
}

Image paintFountainSkin() {
    return paintImage(
        scenerySkinSize, scenerySkinSize,
        [](glm::vec2 uv) {
            if (uv.x < 0.5f) return stoneSurface(uv * 8.0f, 411u);
            const float ripple = std::pow(1.0f - std::fabs(gradientNoise(uv * 10.0f, 412u)), 8.0f);
            return glm::mix(rgb255(40, 110, 160), rgb255(190, 230, 250), ripple);
        },
        2);
}

}  // namespace assets
