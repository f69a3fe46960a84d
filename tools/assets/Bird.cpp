// The bird: a gull gliding on long, two-jointed wings that flap once per
// loop of its frames, and its skin. Built facing +x with +z to its right,
// then turned to face along its circle.

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "tools/assets/Models.h"
#include "tools/assets/Noise.h"
#include "tools/assets/Surface.h"
#include "tools/assets/Textures.h"

namespace assets {
namespace {

// The bird's origin lands at world (20, 20, 0); it then circles to the
// right about a vertical line, and at the start it flies towards (1, 0, 1).
const ModelPlacement birdPlacement = placementOf(sceneModels::bird);
constexpr float headingDegrees = -45.0f;  // turns +x towards (1, 0, 1)

constexpr int frameCount = 12;  // one wing beat every 1.2 seconds
constexpr float pi = glm::pi<float>();

// The body is lofted through cross-sections from the tail to the tip of the
// beak (world units: the bird is about 3 long with a span of 5.2).
struct BodySection {
    float x;       // along the bird
    float y;       // centre height
    float width;   // half-width
    float height;  // half-height
};
const std::vector<BodySection> bodySections = {
    {-1.30f, 0.06f, 0.00f, 0.00f}, {-1.20f, 0.05f, 0.10f, 0.06f}, {-0.95f, 0.03f, 0.20f, 0.15f},
    {-0.50f, 0.00f, 0.33f, 0.29f}, {0.00f, 0.00f, 0.37f, 0.33f},  {0.45f, 0.04f, 0.31f, 0.29f},
    {0.78f, 0.13f, 0.19f, 0.19f},  {1.00f, 0.20f, 0.22f, 0.22f},  {1.20f, 0.21f, 0.17f, 0.16f},
    {1.34f, 0.18f, 0.07f, 0.07f},  {1.52f, 0.15f, 0.04f, 0.035f}, {1.68f, 0.12f, 0.00f, 0.00f},
};
constexpr float headX = 1.05f;
constexpr float beakBaseX = 1.32f;
constexpr float beakSpotX = 1.58f;  // the red spot near the tip of a gull's bill

// Wing stations from root to tip: span, leading and trailing edge along x.
constexpr float rootZ = 0.25f;
struct WingStation {
    float z;
    float leading;
    float trailing;
};
const std::vector<WingStation> wingStations = {
    {rootZ, 0.36f, -0.46f}, {0.75f, 0.36f, -0.50f}, {1.25f, 0.30f, -0.52f},
    {1.80f, 0.18f, -0.44f}, {2.25f, 0.02f, -0.32f}, {2.60f, -0.16f, -0.24f},
};
constexpr float rootHeight = 0.12f;
constexpr float elbowZ = 1.25f;
constexpr int chordPoints = 4;

// Skin layout, as fractions of the skin's height.
constexpr float bodySkinEnd = 0.5f;
constexpr float wingTopSkinEnd = 0.72f;
constexpr float wingBottomSkinEnd = 0.9f;

glm::vec2 rotated(glm::vec2 p, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return glm::vec2(p.x * c - p.y * s, p.x * s + p.y * c);
}

// The point (x, y, z) of the flat right wing, bent by the shoulder (at the
// root) and elbow angles: both turn the wing up about lines along x, the
// elbow only the part beyond it.
glm::vec3 bentWingPoint(float x, float y, float z, float shoulder, float elbow) {
    glm::vec2 spanHeight(z - rootZ, y - rootHeight);
    if (z > elbowZ) {
        const glm::vec2 elbowPoint(elbowZ - rootZ, 0.0f);
        spanHeight = elbowPoint + rotated(spanHeight - elbowPoint, elbow);
    }
    spanHeight = rotated(spanHeight, shoulder);
    return glm::vec3(x, rootHeight + spanHeight.y, rootZ + spanHeight.x);
}

WingStation stationAt(float u) {
    const float position = u * (wingStations.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(position), wingStations.size() - 2);
    const float t = position - index;
    const WingStation& a = wingStations[index];
    const WingStation& b = wingStations[index + 1];
    return {a.z + (b.z - a.z) * t, a.leading + (b.leading - a.leading) * t, a.trailing + (b.trailing - a.trailing) * t};
}

// The upper or under side of one wing; side is +1 for the right wing, -1
// for the left. On the skin, both sides run from the root on the left to
// the tip on the right, and from the leading edge down to the trailing edge.
void addWingSurface(Mesh& mesh, float side, bool top, float shoulder, float elbow) {
    SurfaceGrid grid;
    grid.columns = static_cast<int>(wingStations.size()) - 1;
    grid.rows = chordPoints - 1;
    // Which way v must run along the chord for the front to face out.
    const bool leadingFirst = (side > 0.0f) != top;
    const float skinTop = top ? bodySkinEnd : wingTopSkinEnd;
    const float skinBottom = top ? wingTopSkinEnd : wingBottomSkinEnd;
    addSurface(
        mesh, grid,
        [&](float u, float v) {
            const float chord = leadingFirst ? v : 1.0f - v;
            const WingStation station = stationAt(u);
            const float x = station.leading + (station.trailing - station.leading) * chord;
            // A thin, cambered section, thickest near the root.
            const float thickness = 0.02f + 0.07f * (1.0f - u);
            const float bump = std::sin(pi * chord) * thickness;
            const float y = rootHeight + (top ? bump : -0.3f * bump);
            const glm::vec3 p = bentWingPoint(x, y, station.z, shoulder, elbow);
            return glm::vec3(p.x, p.y, side * p.z);
        },
        leadingFirst ? SkinRect{{0.0f, skinTop}, {1.0f, skinBottom}} : SkinRect{{0.0f, skinBottom}, {1.0f, skinTop}});
}

void addBody(Mesh& mesh, float lift) {
    SurfaceGrid grid;
    grid.columns = 12;
    grid.rows = static_cast<int>(bodySections.size()) - 1;
    grid.closedAlongU = true;
    grid.pointAtFirstRow = true;
    grid.pointAtLastRow = true;
    // u runs round from the top over the right side, v from tail to beak.
    addSurface(
        mesh, grid,
        [&](float u, float v) {
            const BodySection& s = bodySections[static_cast<std::size_t>(std::lround(v * grid.rows))];
            const float around = 2.0f * pi * u;
            return glm::vec3(s.x, lift + s.y + s.height * std::cos(around), s.width * std::sin(around));
        },
        SkinRect{{0.0f, 0.0f}, {1.0f, bodySkinEnd}});
}

void addTail(Mesh& mesh, float lift, float tilt) {
    SurfaceGrid grid;
    grid.columns = 2;
    grid.rows = 2;
    const auto tailPoint = [&](float across, float along) {
        const float halfWidth = 0.12f + 0.3f * along;
        const float x = -1.0f - 0.75f * along;
        const float notch = 0.06f * along * (1.0f - std::fabs(2.0f * across - 1.0f));
        return glm::vec3(x + notch, lift + 0.06f + tilt * along, halfWidth * (2.0f * across - 1.0f));
    };
    // Top side: across runs from right to left; bottom side: left to right.
    addSurface(
        mesh, grid, [&](float u, float v) { return tailPoint(1.0f - u, v); },
        SkinRect{{0.0f, wingBottomSkinEnd}, {0.5f, 1.0f}});
    addSurface(
        mesh, grid, [&](float u, float v) { return tailPoint(u, v); },
        SkinRect{{0.5f, wingBottomSkinEnd}, {1.0f, 1.0f}});
}

Mesh birdAt(float phase) {
    const float beat = std::sin(2.0f * pi * phase);
    // The outer wing lags the inner one, which makes the stroke whip.
    const float shoulder = glm::radians(8.0f + 30.0f * beat);
    const float elbow = glm::radians(6.0f + 20.0f * std::sin(2.0f * pi * phase - 0.9f));
    // The body rises on the down stroke.
    const float lift = -0.08f * beat;

    Mesh mesh;
    addBody(mesh, lift);
    for (float side : {1.0f, -1.0f}) {
        for (bool top : {true, false}) addWingSurface(mesh, side, top, shoulder, elbow);
    }
    addTail(mesh, lift, 0.08f * beat);
    computeNormals(mesh);
    turnAboutY(mesh, glm::radians(headingDegrees));
    return mesh;
}

}  // namespace

ModelDescription buildBirdModel() {
    return describeModel(loopFrames(frameCount, birdAt), "flap", birdPlacement, birdSkinSize, birdSkinSize);
}

Image paintBirdSkin() {
    const Color white = rgb255(244, 244, 240);
    const Color mantle = rgb255(150, 162, 178);
    const Color wingTip = rgb255(38, 38, 44);
    return paintImage(
        birdSkinSize, birdSkinSize,
        [&](glm::vec2 uv) {
            const float feathers = 0.95f + 0.05f * fractalNoise(uv * 40.0f, 2, 301u);
            if (uv.y < bodySkinEnd) {
                // Body: u round from the top, v from tail to beak tip.
                const float around = uv.x;
                const float row = uv.y / bodySkinEnd * (bodySections.size() - 1);
                const std::size_t index = std::min(static_cast<std::size_t>(row), bodySections.size() - 2);
                const float x = glm::mix(bodySections[index].x, bodySections[index + 1].x, row - index);
                if (x > beakBaseX) return x > beakSpotX ? rgb255(214, 70, 40) : rgb255(244, 192, 56);
                // The eyes sit on either side of the head, a little above its middle.
                for (float eyeAround : {0.2f, 0.8f}) {
                    const glm::vec2 fromEye((around - eyeAround) * 2.2f, (x - headX) * 2.0f);
                    if (glm::length(fromEye) < 0.12f) return rgb255(20, 20, 24);
                }
                const float up = std::cos(2.0f * pi * around);
                const float back = glm::smoothstep(0.2f, 0.5f, up) * glm::smoothstep(-1.0f, -0.6f, x) *
                                   (1.0f - glm::smoothstep(0.4f, 0.7f, x));
                return glm::mix(white, mantle, back) * feathers;
            }
            if (uv.y < wingBottomSkinEnd) {
                // Wings: u from root to tip, v from leading to trailing edge.
                const bool top = uv.y < wingTopSkinEnd;
                const float chord = top ? (uv.y - bodySkinEnd) / (wingTopSkinEnd - bodySkinEnd)
                                        : (uv.y - wingTopSkinEnd) / (wingBottomSkinEnd - wingTopSkinEnd);
                const float span = uv.x;
                Color color = top ? mantle : rgb255(222, 226, 232);
                // Pale trailing edge, black tips with white spots.
                const float trailingEdge =
                    glm::smoothstep(0.75f, 0.9f, chord) * (1.0f - glm::smoothstep(0.7f, 0.8f, span));
                color = glm::mix(color, white, trailingEdge);
                const float tip = glm::smoothstep(0.72f, 0.8f, span + 0.05f * chord);
                color = glm::mix(color, wingTip, tip);
                const float spot = glm::length(glm::vec2((span - 0.93f) * 3.0f, chord - 0.45f));
                if (spot < 0.13f) color = white;
                return color * feathers;
            }
            return white * feathers;
        },
        2);
}

}  // namespace assets
