#pragma once
// Procedural noise for the textures: gradient noise (stb_perlin's classic
// Perlin noise), sums of its octaves, and cellular (nearest feature point)
// noise. stb_perlin takes no seed of its own worth having, so a seed picks
// where in the noise's 256-unit period a texture samples; the cells' feature
// points come from integer hashes (Hash.h). The output depends only on the
// arguments and the seed.

#include <cstdint>
#include <glm/glm.hpp>

namespace assets {

// Gradient noise, roughly in [-1, 1], with a feature size of 1 unit.
float gradientNoise(glm::vec3 p, std::uint32_t seed);
inline float gradientNoise(glm::vec2 p, std::uint32_t seed) {
    return gradientNoise(glm::vec3(p, 0.5f), seed);
}

// Octaves of gradient noise, each twice the frequency and half the
// amplitude of the last; the sum is scaled back to roughly [-1, 1].
float fractalNoise(glm::vec3 p, int octaves, std::uint32_t seed);
inline float fractalNoise(glm::vec2 p, int octaves, std::uint32_t seed) {
    return fractalNoise(glm::vec3(p, 0.5f), octaves, seed);
}

// Like fractalNoise, but summing the absolute value of each octave: billowy,
// with sharp creases, in roughly [0, 1].
float turbulence(glm::vec2 p, int octaves, std::uint32_t seed);

// Distances from p to the nearest and second-nearest feature point, one
// point per unit cell, and an id of the nearest point's cell. The
// difference second - nearest is small along the borders between cells.
struct CellSample {
    float nearest;
    float second;
    std::uint32_t cellId;
};
CellSample cellNoise(glm::vec2 p, std::uint32_t seed);

}  // namespace assets
