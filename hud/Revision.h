#pragma once
// What a drawn state shows, as a number that changes with every change to
// it and that no two states ever share: a drawing that keeps its layout
// while the number stays the same cannot take one state for another, as
// when the game's display and a tried board's take turns on the screen.
// The game's states live on one thread.

#include <cstdint>

class Revision {
public:
    Revision() : value(next()) {}
    void bump() { value = next(); }
    std::uint64_t get() const { return value; }

private:
    static std::uint64_t next() {
        static std::uint64_t counter = 0;
        return ++counter;
    }

    std::uint64_t value;
};
