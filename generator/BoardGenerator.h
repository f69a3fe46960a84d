#pragma once
// Boards made from a seed alone: the same seed, par and kinds give the same
// board on every machine. A board is searched for by changing one tile at a
// time and keeping changes that bring it nearer what is asked (simulated
// annealing), measured with the game's own rules: a shortest solution of
// exactly the par asked, at least a quarter of its rolls detours, every
// kind asked on the board and mattering. It lies where the light's shadow
// map reaches (x + z <= 20) and is wholly in view at its start, as the
// level designers' rules ask of the pack. No GL.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "board/BoardMeasures.h"

struct GenerationRequest {
    std::uint64_t seed = 0;
    int par = 10;
    // Of SquareType Fire, Water and Change.
    std::vector<int> kinds;
};

constexpr int leastGeneratedPar = 8;
constexpr int mostGeneratedPar = 40;

// Why no board can meet the request (a par out of range, water without
// change, which leaves the block wood and the water idle, or change
// without fire or water, where rock and wood roll alike); empty when one
// can.
std::string requestFault(const GenerationRequest& request);

struct GeneratedBoard {
    BoardLayout board;
    BoardMeasures measures;
    // Boards measured on the way: what the search cost.
    int boardsMeasured = 0;
};

// None when the search gives up, which its budget makes rare; the request
// must have no fault.
std::optional<GeneratedBoard> generateBoard(const GenerationRequest& request);

// The board as a level file: one "x z type" line per tile, row by row.
std::string levelFileText(const BoardLayout& board);

// A seed as the level tool and --endless take it: decimal digits alone, up
// to 2^64 - 1; none for anything else.
std::optional<std::uint64_t> seedFromText(const std::string& text);

// "fire,water" and the like, as the level tool and --endless take kinds;
// none when a name is not a kind or is given twice.
std::optional<std::vector<int>> kindsFromNames(const std::string& names);
