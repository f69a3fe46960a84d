// The tiles' and the token's textures. Each covers one whole face of a
// cell or a cube, inside a bevelled border that outlines it on the board;
// a cube's face lies inside a dark seam as well.

#include <cmath>

#include "tools/assets/Hash.h"
#include "tools/assets/Materials.h"
#include "tools/assets/Noise.h"
#include "tools/assets/Textures.h"

namespace assets {
namespace {

// Smooths the bevel's edges and the crate's plank gaps.
constexpr int samplesPerPixel = 2;

Image paintBoardTexture(const Painter& painter) {
    return paintImage(boardTextureSize, boardTextureSize, painter, samplesPerPixel);
}

Color withLight(Color color, float light) {
    return Color(glm::vec3(color) * light, color.a);
}

// From the camera's 45 degrees a cube's top and its front look alike, so a
// block lying towards the viewer shows the same three squares as one
// standing upright. A dark seam round every face of a block marks where one
// cube ends and the other begins, so the block reads as two cubes in either
// pose: about two pixels of each face at the game's distance, four where
// the cubes meet.
constexpr float blockSeamWidth = 0.04f;  // of the face
const Color blockSeamColor = rgb255(22, 18, 16);

// A block face: the face's own look, painted into the square inside its seam.
Image paintBlockFace(const Painter& face) {
    return paintBoardTexture([&face](glm::vec2 uv) {
        const glm::vec2 inside = glm::clamp((uv - blockSeamWidth) / (1.0f - 2.0f * blockSeamWidth), 0.0f, 1.0f);
        return glm::mix(blockSeamColor, face(inside), insideBorder(uv, blockSeamWidth));
    });
}

// Flagstone grey, with the border cut from the same stone.
Color stoneTileAt(glm::vec2 uv, std::uint32_t seed) {
    Color color = stoneSurface(uv * 5.0f, seed);
    // A few hairline cracks along the borders of large cells.
    const CellSample cells = cellNoise(uv * 2.5f + glm::vec2(0.3f), seed + 5u);
    color *= 1.0f - 0.22f * (1.0f - glm::smoothstep(0.0f, 0.05f, cells.second - cells.nearest));
    color.a = 1.0f;
    return withLight(color, bevelLight(uv, boardBorderWidth));
}

}  // namespace

Image paintStoneTile() {
    return paintBoardTexture([](glm::vec2 uv) { return stoneTileAt(uv, 11u); });
}

Image paintFireTile() {
    return paintBoardTexture([](glm::vec2 uv) {
        // Plates of dark crust floating on glowing lava: the glow is brightest
        // in the cracks between plates and flickers with turbulence.
        const glm::vec2 drift(fractalNoise(uv * 4.0f, 2, 21u), fractalNoise(uv * 4.0f, 2, 22u));
        const glm::vec2 p = uv * 3.2f + drift * 0.35f;
        const CellSample plates = cellNoise(p, 23u);
        const float crack = 1.0f - glm::smoothstep(0.0f, 0.22f, plates.second - plates.nearest);
        const float flicker = turbulence(uv * 6.0f, 4, 24u);
        const float heat = glm::clamp(crack * (0.75f + 0.6f * flicker) + 0.25f * (1.0f - plates.nearest), 0.0f, 1.0f);
        Color color = ramp(
            {rgb255(34, 10, 8), rgb255(110, 18, 8), rgb255(214, 70, 12), rgb255(250, 170, 40), rgb255(255, 240, 150)},
            heat);
        // Charred rim around the pool.
        const float inside = insideBorder(uv, boardBorderWidth);
        const Color rim = rgb255(70, 44, 36) * (0.85f + 0.3f * fractalNoise(uv * 20.0f, 2, 25u));
        color = glm::mix(rim, color, inside);
        color.a = 1.0f;
        return withLight(color, bevelLight(uv, boardBorderWidth));
    });
}

Image paintWaterTile() {
    return paintBoardTexture([](glm::vec2 uv) {
        // Deep water with bright, interlaced ripple lines, as light on a pool floor.
        const glm::vec2 warp(fractalNoise(uv * 3.0f, 3, 31u), fractalNoise(uv * 3.0f + glm::vec2(5.2f), 3, 32u));
        const float depth = 0.5f + 0.5f * fractalNoise(uv * 2.0f, 3, 33u);
        const float ripple = std::pow(1.0f - std::fabs(gradientNoise(uv * 5.0f + warp * 1.2f, 34u)), 10.0f);
        const float ripple2 = std::pow(1.0f - std::fabs(gradientNoise(uv * 7.0f - warp, 35u)), 12.0f);
        Color color = glm::mix(rgb255(18, 58, 122), rgb255(42, 118, 178), depth);
        color = glm::mix(color, rgb255(170, 226, 250), glm::clamp(0.7f * ripple + 0.5f * ripple2, 0.0f, 1.0f));
        const float inside = insideBorder(uv, boardBorderWidth);
        color = glm::mix(stoneTileAt(uv, 36u), color, inside);
        color.a = 1.0f;
        return withLight(color, bevelLight(uv, boardBorderWidth));
    });
}

Image paintGlassStoneTile() {
    return paintBoardTexture([](glm::vec2 uv) {
        // Frosted, pale stone: the rim opaque, the middle letting through
        // about half of what lies below, cloudier in places.
        const float cloud = 0.5f + 0.5f * fractalNoise(uv * 4.0f, 4, 41u);
        Color color = glm::mix(rgb255(168, 196, 210), rgb255(226, 238, 244), cloud);
        // A diamond inlay marks the tile that changes the block.
        const glm::vec2 centred = glm::abs(uv - glm::vec2(0.5f));
        const float diamond = std::fabs(centred.x + centred.y - 0.3f);
        const float inlay = 1.0f - glm::smoothstep(0.015f, 0.035f, diamond);
        color = glm::mix(color, rgb255(120, 150, 170), inlay * 0.8f);
        const float inside = insideBorder(uv, boardBorderWidth);
        color.a = glm::mix(1.0f, 0.38f + 0.22f * cloud + 0.35f * inlay, inside);
        return withLight(color, bevelLight(uv, boardBorderWidth));
    });
}

Image paintWoodBlock() {
    return paintBlockFace([](glm::vec2 uv) {
        // A crate: a frame of four boards round three horizontal planks.
        constexpr float frame = 0.16f;
        const float toEdge = edgeDistance(uv);
        Color color;
        if (toEdge < frame) {
            // Frame boards run along their own edge: the top and bottom ones
            // across, the side ones down, mitred at the corners.
            const bool across = std::min(uv.y, 1.0f - uv.y) <= std::min(uv.x, 1.0f - uv.x);
            const glm::vec2 along = across ? uv : glm::vec2(uv.y, uv.x);
            color = woodGrain(glm::vec2(along.x * 3.0f, along.y * 6.0f) + glm::vec2(across ? 0.0f : 7.0f), 51u);
            color *= 0.92f;
            const float groove = glm::smoothstep(frame - 0.02f, frame, toEdge);
            color *= 1.0f - 0.45f * groove;
            // Nail heads near each corner.
            const glm::vec2 corner = glm::min(uv, 1.0f - uv);
            const float nail = glm::length(corner - glm::vec2(frame * 0.5f));
            color *= 0.45f + 0.55f * glm::smoothstep(0.018f, 0.03f, nail);
        } else {
            constexpr int planks = 3;
            const float inner = (uv.y - frame) / (1.0f - 2.0f * frame) * planks;
            const int plank = std::min(static_cast<int>(inner), planks - 1);
            const float across = inner - static_cast<float>(plank);
            color = woodGrain(glm::vec2(uv.x * 3.0f + 11.0f * plank, across * 2.0f + 5.0f * plank), 52u);
            // The gaps between planks, and the shadow of the frame.
            const float gap = std::min(across, 1.0f - across);
            color *= 0.5f + 0.5f * glm::smoothstep(0.0f, 0.06f, gap);
            color *= 0.8f + 0.2f * glm::smoothstep(frame, frame + 0.05f, toEdge);
        }
        color.a = 1.0f;
        return withLight(color, bevelLight(uv, boardBorderWidth * 0.5f));
    });
}

Image paintRockBlock() {
    return paintBlockFace([](glm::vec2 uv) {
        // Rough granite broken into chunks, each a shade of its own, with
        // dark cracks between them.
        const glm::vec2 drift(fractalNoise(uv * 3.0f, 2, 61u), fractalNoise(uv * 3.0f, 2, 62u));
        const glm::vec2 p = uv * 3.0f + drift * 0.18f;
        const CellSample chunks = cellNoise(p, 63u);
        const float shade = 0.8f + 0.3f * unitFromHash(chunks.cellId);
        const float grain = fractalNoise(uv * 12.0f, 3, 64u);
        Color color = glm::mix(rgb255(96, 92, 88), rgb255(150, 142, 130), 0.5f + 0.5f * grain) * shade;
        // Chunks bulge: lighter towards their middle.
        color *= 1.05f - 0.25f * chunks.nearest;
        const float crack = 1.0f - glm::smoothstep(0.02f, 0.09f, chunks.second - chunks.nearest);
        color = glm::mix(color, rgb255(38, 34, 32), crack * 0.85f);
        color.a = 1.0f;
        return withLight(color, bevelLight(uv, boardBorderWidth));
    });
}

Image paintWoodStone() {
    return paintImage(
        woodStoneWidth, woodStoneHeight,
        [](glm::vec2 uv) {
            // Each half is a square face of its own, bevelled like a block.
            const bool wood = uv.x < 0.5f;
            const glm::vec2 face(wood ? uv.x * 2.0f : uv.x * 2.0f - 1.0f, uv.y);
            Color color = wood ? woodGrain(face * glm::vec2(2.5f, 3.0f), 71u) : stoneSurface(face * 4.0f, 72u);
            return withLight(color, bevelLight(face, 0.08f));
        },
        samplesPerPixel);
}

}  // namespace assets
