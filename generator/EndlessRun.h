#pragma once
// An endless run: boards made one after another from one seed, so that the
// same seed plays the same boards on every machine. Boards are counted from
// 0. The par rises from 10 by 2 a board up to the generator's most, and the
// kinds of tile take turns (none, fire, fire and change, water and change,
// all three). Board 0 is exactly the plain request for the seed at par 10
// with no kinds, the board `tumbleford-levels generate --seed S --par 10`
// writes; later boards draw their own seed from the run's seed and their
// number. No GL.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "generator/BoardGenerator.h"

class EndlessRun {
public:
    static constexpr int firstPar = 10;
    static constexpr int parStep = 2;

    explicit EndlessRun(std::uint64_t runSeed) : seed(runSeed) {}

    GenerationRequest request(std::size_t board) const;
    // The request's board; when the search gives up, that of a seed drawn
    // from the request's, and so on a few times. None only when every try
    // gave up, which the generator's rarity of giving up makes unheard of.
    std::optional<GeneratedBoard> board(std::size_t board) const;

    std::uint64_t seed;
};
