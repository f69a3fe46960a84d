// The goal flag: a chequered cloth waving on a pole that stands on the
// centre of the goal tile, and its skin.

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "scene/BoardFraming.h"
#include "tools/assets/Models.h"
#include "tools/assets/Noise.h"
#include "tools/assets/Surface.h"
#include "tools/assets/Textures.h"

namespace assets {
namespace {

// With its origin on the goal cell's centre in the board plane.
const ModelPlacement flagPlacement = placementOf(sceneModels::flag);

constexpr int frameCount = 16;  // one wave every 1.6 seconds at ten frames per second

// World units: about as tall as an upright token (8 units). The finial's
// top is the flag's highest point, which the level tool frames.
constexpr float finialHeight = 0.5f;
constexpr float poleHeight = goalFlagTop - finialHeight;
constexpr float poleRadius = 0.13f;
constexpr float clothLength = 4.0f;
constexpr float clothHeight = 2.6f;
constexpr float clothTop = 7.5f;

// Skin layout, as fractions of the skin's height.
constexpr float clothSkinBottom = 0.75f;
const SkinRect poleSkin{{0.0f, 0.78f}, {1.0f, 0.86f}};
const SkinRect brassSkin{{0.0f, 0.89f}, {1.0f, 0.97f}};

// The cloth at (u along from the pole, v up) in the given phase of the
// wave: a travelling wave that grows away from the pole, and a sag at the
// free end.
glm::vec3 clothPoint(float u, float v, float phase) {
    const float wave = std::sin(glm::two_pi<float>() * phase - 5.0f * u);
    const float swing = 0.45f * u * wave + 0.08f * std::sin(glm::two_pi<float>() * phase * 2.0f - 3.0f * v);
    const float sag = 0.35f * u * u * (1.0f - v);
    // The cloth gathers a little towards the pole as it swings out.
    const float along = clothLength * u * (1.0f - 0.04f * std::fabs(wave));
    return glm::vec3(poleRadius + along, clothTop - clothHeight * (1.0f - v) - sag, swing);
}

Mesh flagAt(float phase) {
    Mesh mesh;
    addLathe(mesh, {{0.0f, 0.0f}, {0.4f, 0.0f}, {0.4f, 0.12f}, {poleRadius, 0.2f}}, 10, brassSkin);
    addLathe(mesh, {{poleRadius, 0.15f}, {poleRadius, poleHeight}}, 8, poleSkin);
    addLathe(mesh,
             {{0.0f, poleHeight - 0.05f},
              {0.2f, poleHeight + 0.1f},
              {0.24f, poleHeight + 0.25f},
              {0.16f, poleHeight + 0.42f},
              {0.0f, goalFlagTop}},
             8, brassSkin);

    // The cloth's two sides: the front faces +z, towards the camera (the
    // placement undoes the owner's turn); the back shows the picture
    // mirrored, as a real flag does.
    SurfaceGrid grid;
    grid.columns = 10;
    grid.rows = 5;
    addSurface(
        mesh, grid, [&](float u, float v) { return clothPoint(u, v, phase); },
        SkinRect{{0.0f, clothSkinBottom}, {1.0f, 0.0f}});
    addSurface(
        mesh, grid, [&](float u, float v) { return clothPoint(u, 1.0f - v, phase); },
        SkinRect{{0.0f, 0.0f}, {1.0f, clothSkinBottom}});
    computeNormals(mesh);
    return mesh;
}

}  // namespace

ModelDescription buildFlagModel() {
    return describeModel(loopFrames(frameCount, flagAt), "wave", flagPlacement, flagSkinSize, flagSkinSize);
}

Image paintFlagSkin() {
    return paintImage(
        flagSkinSize, flagSkinSize,
        [](glm::vec2 uv) {
            if (uv.y < clothSkinBottom) {
                const glm::vec2 cloth(uv.x, uv.y / clothSkinBottom);
                constexpr float hoist = 0.07f;  // the sleeve round the pole
                if (cloth.x < hoist) return rgb255(228, 222, 206) * (0.9f + 0.1f * cloth.x / hoist);
                constexpr int across = 6;
                constexpr int down = 4;
                const int column = static_cast<int>((cloth.x - hoist) / (1.0f - hoist) * across);
                const int row = static_cast<int>(cloth.y * down);
                const bool dark = (column + row) % 2 == 1;
                Color color = dark ? rgb255(34, 34, 40) : rgb255(240, 238, 230);
                const float weave = fractalNoise(cloth * glm::vec2(30.0f, 20.0f), 2, 201u);
                color *= 0.94f + 0.06f * weave;
                color.a = 1.0f;
                return color;
            }
            const bool pole = uv.y < 0.875f;
            const Color metal = pole ? rgb255(176, 182, 192) : rgb255(222, 180, 70);
            return metal * (0.9f + 0.1f * fractalNoise(uv * 24.0f, 2, 202u));
        },
        2);
}

}  // namespace assets
