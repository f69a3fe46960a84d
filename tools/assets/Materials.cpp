#include "tools/assets/Materials.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "tools/assets/Noise.h"

namespace assets {

Color woodGrain(glm::vec2 p, std::uint32_t seed) {
    // Rings are lines of constant y, bent by slow noise: the look of a board
    // sawn along the trunk.
    const float bend = fractalNoise(glm::vec2(p.x * 0.35f, p.y * 0.8f), 3, seed) * 1.6f;
    const float ringPhase = (p.y + bend) * 2.2f;
    const float ring = std::pow(0.5f + 0.5f * std::cos(ringPhase * glm::two_pi<float>()), 6.0f);
    const float fibres = fractalNoise(glm::vec2(p.x * 0.6f, p.y * 9.0f), 2, seed + 7u);
    const float tone = fractalNoise(glm::vec2(p.x * 0.2f, p.y * 0.5f), 2, seed + 13u);

    const Color light = rgb255(206, 160, 104);
    const Color dark = rgb255(128, 82, 44);
    Color color = glm::mix(light, dark, 0.55f * ring + 0.25f + 0.2f * tone);
    color *= 1.0f + 0.08f * fibres;
    color.a = 1.0f;
    return color;
}

Color stoneSurface(glm::vec2 p, std::uint32_t seed) {
    const float mottle = fractalNoise(p, 4, seed);
    const float vein = 1.0f - std::fabs(fractalNoise(p * 0.7f + glm::vec2(3.1f, 1.7f), 3, seed + 3u));
    const Color pale = rgb255(172, 168, 158);
    const Color deep = rgb255(118, 116, 110);
    Color color = glm::mix(deep, pale, glm::clamp(0.5f + 0.6f * mottle, 0.0f, 1.0f));
    color *= 1.0f - 0.18f * glm::smoothstep(0.88f, 0.98f, vein);
    color.a = 1.0f;
    return color;
}

float edgeDistance(glm::vec2 uv) {
    return std::min(std::min(uv.x, 1.0f - uv.x), std::min(uv.y, 1.0f - uv.y));
}

float insideBorder(glm::vec2 uv, float width) {
    return glm::smoothstep(width * 0.85f, width * 1.15f, edgeDistance(uv));
}

float bevelLight(glm::vec2 uv, float width) {
    const float left = uv.x;
    const float right = 1.0f - uv.x;
    const float top = uv.y;
    const float bottom = 1.0f - uv.y;
    const float nearest = std::min(std::min(left, right), std::min(top, bottom));
    if (nearest >= width) return 1.0f;
    // The nearest edge decides which slope of the bevel this point is on.
    float light = 1.0f;
    if (nearest == left || nearest == top) {
        light = 1.22f;
    } else {
        light = 0.72f;
    }
    // A thin dark groove at the very edge parts neighbouring tiles.
    const float groove = glm::smoothstep(0.0f, width * 0.25f, nearest);
    return light * (0.55f + 0.45f * groove);
}

}  // namespace assets
