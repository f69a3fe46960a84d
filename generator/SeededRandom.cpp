#include "generator/SeededRandom.h"

// SplitMix64: a 64-bit counter scrambled, which passes the usual tests of
// randomness and needs nothing but integer arithmetic.
std::uint64_t SeededRandom::next() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int SeededRandom::below(int bound) {
    return static_cast<int>(next() % static_cast<std::uint64_t>(bound));
}

bool SeededRandom::chance(int numerator, int denominator) {
    return below(denominator) < numerator;
}

double SeededRandom::unit() {
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}
