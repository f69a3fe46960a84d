// The world sphere's skin, equirectangular: longitude across (0 along the
// sphere's +x, a quarter turn along +z), the north pole at the top row.
// The game's camera always looks 45 degrees down with a 60 degree field of
// view, so it sees nothing higher than 15 degrees below eye level; the
// horizon is therefore painted well below the sphere's equator, where the
// top of the window meets it: a strip of sky and mountains over a landscape
// of fields, woods and a reservoir, seen from high above.

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "tools/assets/Hash.h"
#include "tools/assets/Noise.h"
#include "tools/assets/Textures.h"

namespace assets {
namespace {

constexpr float pi = glm::pi<float>();
constexpr float degree = pi / 180.0f;
constexpr float horizonElevation = -24.0f * degree;

const Color hazeColor = rgb255(196, 214, 230);

// A point on the horizontal circle of the given longitude, for noise that
// wraps around the sphere without a seam.
glm::vec3 aroundHorizon(float longitude, float frequency) {
    return glm::vec3(std::cos(longitude) * frequency, std::sin(longitude) * frequency, 0.5f);
}

// Height of the far mountain range above the horizon, in radians: sharp
// ridges from folded noise, highest on the side the camera faces (-z).
float mountainHeight(float longitude) {
    float ridges = 0.0f;
    float amplitude = 0.5f;
    glm::vec3 p = aroundHorizon(longitude, 2.2f);
    // Few octaves: the skin is seen magnified, and finer ridges would
    // show as steps along the outline.
    for (int octave = 0; octave < 4; ++octave) {
        ridges += amplitude * (1.0f - std::fabs(gradientNoise(p, 101u + octave)));
        amplitude *= 0.45f;
        p *= 2.1f;
    }
    const float facing = 0.5f - 0.5f * std::sin(longitude);  // 1 towards -z
    return (0.8f + (2.0f + 5.0f * facing) * ridges * ridges) * degree;
}

float hillHeight(float longitude) {
    return (0.4f + 1.4f * (0.5f + 0.5f * fractalNoise(aroundHorizon(longitude, 4.0f), 3, 111u))) * degree;
}

Color skyAt(glm::vec3 direction, float aboveHorizon) {
    const float height = std::clamp(aboveHorizon / (70.0f * degree), 0.0f, 1.0f);
    Color sky =
        ramp({hazeColor, rgb255(150, 190, 230), rgb255(92, 146, 212), rgb255(60, 112, 196)}, std::pow(height, 0.6f));
    // Flattened puffs: squeezed vertically, so they look far away and
    // lie along the horizon.
    const glm::vec3 p(direction.x * 3.0f, direction.y * 9.0f, direction.z * 3.0f);
    const float cloud =
        glm::smoothstep(0.08f, 0.42f, fractalNoise(p, 5, 121u)) * glm::smoothstep(0.0f, 4.0f * degree, aboveHorizon);
    const float shade = 0.5f + 0.5f * fractalNoise(p * 2.0f + glm::vec3(0.0f, 0.4f, 0.0f), 3, 122u);
    const Color cloudColor = glm::mix(rgb255(176, 188, 206), rgb255(252, 252, 250), shade);
    return glm::mix(sky, cloudColor, cloud);
}

// slope: how fast the outline rises with longitude. Slopes rising towards
// growing longitude face the sun and are lighter.
Color mountainAt(float longitude, float aboveHorizon, float top, float slope) {
    const float rock = fractalNoise(glm::vec3(longitude * 60.0f, aboveHorizon / degree * 0.6f, 0.5f), 4, 131u);
    Color color = glm::mix(rgb255(112, 128, 158), rgb255(146, 160, 186), 0.5f + 0.5f * rock);
    color *= 1.0f + 0.2f * std::clamp(slope * 2.0f, -1.0f, 1.0f);
    // Snow on the high peaks, reaching down their gullies.
    const float snowLine = (4.2f + 0.8f * rock) * degree;
    color = glm::mix(color, rgb255(232, 238, 246), glm::smoothstep(snowLine, snowLine + 0.3f * degree, aboveHorizon));
    // Haze thickens towards the foot of the range.
    return glm::mix(hazeColor, color, 0.45f + 0.55f * glm::smoothstep(0.0f, top, aboveHorizon));
}

Color hillAt(float longitude, float aboveHorizon) {
    const float trees = fractalNoise(glm::vec3(longitude * 80.0f, aboveHorizon / degree, 0.5f), 3, 141u);
    const Color color = glm::mix(rgb255(70, 100, 88), rgb255(96, 126, 104), 0.5f + 0.5f * trees);
    return glm::mix(hazeColor, color, 0.75f);
}

// The lake, in ground coordinates: a long reservoir on the side the camera
// faces, with a dam at its eastern end and the river leaving it.
const glm::vec2 lakeCentre(0.1f, -1.25f);
const glm::vec2 lakeRadii(0.6f, 0.2f);

Color groundAt(glm::vec2 p) {
    // Patchwork of fields, each its own crop, with hedges between.
    const CellSample field = cellNoise(p * 10.0f, 151u);
    const Color crops[] = {rgb255(104, 150, 64), rgb255(146, 176, 84), rgb255(206, 190, 110),
                           rgb255(150, 116, 74), rgb255(82, 126, 58),  rgb255(178, 186, 96)};
    Color color = crops[field.cellId % 6u];
    // Furrows: stripes in a direction of the field's own.
    const float angle = unitFromHash(mixBits(field.cellId)) * pi;
    const float furrow = std::sin(glm::dot(p, glm::vec2(std::cos(angle), std::sin(angle))) * 160.0f);
    color *= 0.96f + 0.04f * furrow;
    color *= 0.9f + 0.2f * fractalNoise(p * 12.0f, 2, 152u);
    const float hedge = 1.0f - glm::smoothstep(0.0f, 0.06f, field.second - field.nearest);
    color = glm::mix(color, rgb255(58, 88, 44), hedge * 0.8f);

    // Woods over the hills, crowns catching the light.
    const float wood = fractalNoise(p * 2.6f + glm::vec2(4.0f, 1.0f), 4, 153u);
    const float woodCover = glm::smoothstep(0.12f, 0.2f, wood);
    const CellSample crowns = cellNoise(p * 22.0f, 154u);
    const Color woodColor = glm::mix(rgb255(40, 74, 38), rgb255(66, 104, 52), 1.0f - crowns.nearest);
    color = glm::mix(color, woodColor, woodCover);

    // The reservoir, its shore wobbling, deeper towards the middle, held by
    // a dam across its eastern end; below the dam the river winds on.
    const float damX = lakeCentre.x + lakeRadii.x * 0.7f + 1.5f * (p.y - lakeCentre.y) * (p.y - lakeCentre.y);
    const glm::vec2 fromLake = (p - lakeCentre) / lakeRadii;
    const float shore = 1.0f - glm::length(fromLake) - 0.25f * fractalNoise(p * 5.0f, 3, 155u);
    const float river = 0.018f + 0.012f * (p.x - damX) -
                        std::fabs(p.y - lakeCentre.y - 0.12f * gradientNoise(glm::vec2(p.x * 3.0f, 0.5f), 156u));
    const bool belowDam = p.x > damX;
    const float water = belowDam ? river : shore;  // > 0 on the water
    const float depth = belowDam ? 0.2f : std::clamp(shore * 2.0f, 0.0f, 1.0f);
    const Color waterColor = glm::mix(rgb255(78, 128, 140), rgb255(36, 76, 108), depth);
    color = glm::mix(color, rgb255(170, 160, 126), glm::smoothstep(-0.06f, 0.0f, water) * (belowDam ? 0.0f : 1.0f));
    color = glm::mix(color, waterColor, glm::smoothstep(0.0f, 0.02f, water));
    const bool acrossValley = std::fabs(p.y - lakeCentre.y) < lakeRadii.y * 0.75f;
    if (acrossValley && std::fabs(p.x - damX) < 0.012f) color = rgb255(214, 210, 198);
    return color;
}

Color landscapeAt(glm::vec3 direction) {
    // The ground as a plain below, seen from the sphere's centre: its
    // features shrink towards the horizon as they would with distance.
    const glm::vec2 p = glm::vec2(direction.x, direction.z) / -direction.y;
    const float distance = glm::length(p) / std::tan(pi / 2.0f + horizonElevation);
    return glm::mix(groundAt(p), hazeColor, 0.7f * std::pow(std::clamp(distance, 0.0f, 1.0f), 2.5f));
}

}  // namespace

Image paintSkyAndLandscape() {
    std::vector<float> mountains(skyWidth);
    std::vector<float> hills(skyWidth);
    for (int column = 0; column < skyWidth; ++column) {
        const float longitude = 2.0f * pi * (column + 0.5f) / skyWidth;
        mountains[column] = mountainHeight(longitude);
        hills[column] = hillHeight(longitude);
    }
    Image image;
    image.width = skyWidth;
    image.height = skyHeight;
    image.pixels.resize(static_cast<std::size_t>(skyWidth) * skyHeight);
    const float texelAngle = pi / skyHeight;
    for (int row = 0; row < skyHeight; ++row) {
        const float polar = pi * (row + 0.5f) / skyHeight;
        const float aboveHorizon = pi / 2.0f - polar - horizonElevation;
        for (int column = 0; column < skyWidth; ++column) {
            const float longitude = 2.0f * pi * (column + 0.5f) / skyWidth;
            const glm::vec3 direction(std::sin(polar) * std::cos(longitude), std::cos(polar),
                                      std::sin(polar) * std::sin(longitude));
            // Layers from the back: sky, mountains, hills, ground, each
            // covering a texel by the fraction of it below its outline.
            const auto cover = [&](float outline) {
                return std::clamp((outline - aboveHorizon) / texelAngle + 0.5f, 0.0f, 1.0f);
            };
            Color color = cover(mountains[column]) < 1.0f ? skyAt(direction, aboveHorizon) : Color(0.0f);
            if (cover(mountains[column]) > 0.0f) {
                const float rise = mountains[(column + 1) % skyWidth] - mountains[(column + skyWidth - 1) % skyWidth];
                const float slope = rise / (2.0f * texelAngle);
                color = glm::mix(color, mountainAt(longitude, aboveHorizon, mountains[column], slope),
                                 cover(mountains[column]));
            }
            if (cover(hills[column]) > 0.0f) {
                color = glm::mix(color, hillAt(longitude, aboveHorizon), cover(hills[column]));
            }
            if (cover(0.0f) > 0.0f) color = glm::mix(color, landscapeAt(direction), cover(0.0f));
            image.at(column, row) = glm::clamp(color, Color(0.0f), Color(1.0f));
        }
    }
    return image;
}

}  // namespace assets
