#include "tools/assets/Noise.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

#include "tools/assets/Hash.h"

namespace assets {
namespace {

// stb_perlin's lattice repeats every 256 units along each axis.
constexpr float noisePeriod = 256.0f;
// Each octave of a sum doubles the frequency and halves the amplitude.
constexpr float lacunarity = 2.0f;
constexpr float gain = 0.5f;

// Where a seed's noise is sampled: a point of the period picked by the
// seed's hash, so that two seeds give unrelated patterns, never one shifted
// by a whole cell.
glm::vec3 seedOrigin(std::uint32_t seed) {
    const std::uint32_t h = mixBits(seed);
    return noisePeriod * glm::vec3(unitFromHash(h), unitFromHash(mixBits(h)), unitFromHash(mixBits(h ^ 0x5bd1e995u)));
}

// The sum of the octaves' amplitudes, which brings a sum back to the range
// of one octave.
float amplitudeSum(int octaves) {
    float total = 0.0f;
    float amplitude = 1.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        total += amplitude;
        amplitude *= gain;
    }
    return total;
}

}  // namespace

float gradientNoise(glm::vec3 p, std::uint32_t seed) {
    const glm::vec3 q = p + seedOrigin(seed);
    return stb_perlin_noise3(q.x, q.y, q.z, 0, 0, 0);
}

float fractalNoise(glm::vec3 p, int octaves, std::uint32_t seed) {
    const glm::vec3 q = p + seedOrigin(seed);
    return stb_perlin_fbm_noise3(q.x, q.y, q.z, lacunarity, gain, octaves) / amplitudeSum(octaves);
}

float turbulence(glm::vec2 p, int octaves, std::uint32_t seed) {
    const glm::vec3 q = glm::vec3(p, 0.5f) + seedOrigin(seed);
    return stb_perlin_turbulence_noise3(q.x, q.y, q.z, lacunarity, gain, octaves) / amplitudeSum(octaves);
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
