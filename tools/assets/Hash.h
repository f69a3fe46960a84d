#pragma once
// Integer hashing, the generator's only source of randomness: a "random"
// value is the hash of where it is used (a lattice point, a cell, a seed),
// so every run on every machine and library version yields the same
// numbers and therefore the same files. Nothing here reads the clock or
// keeps state.

#include <cstdint>

namespace assets {

// A well-mixed 32-bit hash of a 32-bit value (every input bit affects every
// output bit).
constexpr std::uint32_t mixBits(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// Hash of a lattice point; noise and scattered details key on it. The
// coordinates are spread by large odd multipliers before one mix, which is
// plenty for noise and keeps the textures quick to make.
constexpr std::uint32_t hashPoint(int x, int y, int z, std::uint32_t seed) {
    return mixBits(seed * 0x9e3779b9u + static_cast<std::uint32_t>(x) * 0x8da6b343u +
                   static_cast<std::uint32_t>(y) * 0xd8163841u + static_cast<std::uint32_t>(z) * 0xcb1ab31fu);
}

// The top 24 bits of a hash as a float in [0, 1).
constexpr float unitFromHash(std::uint32_t h) {
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

}  // namespace assets
