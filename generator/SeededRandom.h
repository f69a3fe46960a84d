#pragma once
// A random sequence fixed by its seed on every machine and compiler: the
// standard library's distributions may differ between implementations, so
// generated boards draw from this instead.

#include <cstdint>

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t next();
    // From 0 to bound - 1; bound must be positive. The bias of a plain
    // remainder is below one part in 2^40 for the small bounds used here.
    int below(int bound);
    // True with the chance numerator / denominator.
    bool chance(int numerator, int denominator);
    // From 0 to 1, 1 excluded.
    double unit();

private:
    std::uint64_t state;
};
