#include "tools/assets/Noise.h"

#include <cmath>

#include "tools/assets/Hash.h"

namespace assets {
namespace {

// The twelve edge directions of a cube: no axis is favoured, which keeps
// the noise free of visible grid lines.
constexpr float gradients[12][3] = {
    {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1}, {-1, 0, 1},
    {1, 0, -1}, {-1, 0, -1}, {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1},
};

// 6t^5 - 15t^4 + 10t^3: zero first and second derivative at the lattice,
// so octaves show no creases where cells meet.
float fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

float cornerContribution(int x, int y, int z, glm::vec3 offset, std::uint32_t seed) {
    const float* g = gradients[hashPoint(x, y, z, seed) % 12u];
    return g[0] * offset.x + g[1] * offset.y + g[2] * offset.z;
}

}  // namespace

float gradientNoise(glm::vec3 p, std::uint32_t seed) {
    const glm::vec3 cell = glm::floor(p);
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    const int z = static_cast<int>(cell.z);
    const glm::vec3 f = p - cell;
    const float u = fade(f.x);
    const float v = fade(f.y);
    const float w = fade(f.z);

    float corners[2][2][2];
    for (int dz = 0; dz < 2; ++dz) {
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                const glm::vec3 offset = f - glm::vec3(dx, dy, dz);
                corners[dz][dy][dx] = cornerContribution(x + dx, y + dy, z + dz, offset, seed);
            }
        }
    }
    float planes[2];
    for (int dz = 0; dz < 2; ++dz) {
        const float (&c)[2][2] = corners[dz];
        planes[dz] = lerp(lerp(c[0][0], c[0][1], u), lerp(c[1][0], c[1][1], u), v);
    }
    return lerp(planes[0], planes[1], w);
}

float fractalNoise(glm::vec3 p, int octaves, std::uint32_t seed) {
    float sum = 0.0f;
    float amplitude = 1.0f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * gradientNoise(p, seed + static_cast<std::uint32_t>(octave) * 101u);
        total += amplitude;
        amplitude *= 0.5f;
        p *= 2.0f;
    }
    return sum / total;
}

float turbulence(glm::vec2 p, int octaves, std::uint32_t seed) {
    float sum = 0.0f;
    float amplitude = 1.0f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * std::fabs(gradientNoise(p, seed + static_cast<std::uint32_t>(octave) * 101u));
        total += amplitude;
        amplitude *= 0.5f;
        p *= 2.0f;
    }
    return sum / total;
}

CellSample cellNoise(glm::vec2 p, std::uint32_t seed) {
    const glm::vec2 cell = glm::floor(p);
    const int cx = static_cast<int>(cell.x);
    const int cy = static_cast<int>(cell.y);
    CellSample sample{1e9f, 1e9f, 0u};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const std::uint32_t h = hashPoint(cx + dx, cy + dy, 0, seed);
            const glm::vec2 feature =
                glm::vec2(cx + dx, cy + dy) + glm::vec2(unitFromHash(h), unitFromHash(mixBits(h)));
            const float distance = glm::length(p - feature);
            if (distance < sample.nearest) {
                sample.second = sample.nearest;
                sample.nearest = distance;
                sample.cellId = h;
            } else if (distance < sample.second) {
                sample.second = distance;
            }
        }
    }
    return sample;
}

}  // namespace assets
