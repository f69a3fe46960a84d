#pragma once
// What a board asks of the player, measured with the game's own rules: how
// long its shortest solution is, which of its hazard and change tiles make a
// difference, how often a shortest solution must first go away from the
// goal or switch the block's material, how much of the board the block can
// reach, and how many shortest solutions there are. Level designers read
// these in tumbleford-levels; the pack's tests and the generator hold boards
// to them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/BoardLayout.h"
#include "board/TokenRules.h"

// What one search from the start finds.
struct ShortestWays {
    bool solvable = false;
    int par = 0;
    // The fewest detours and material switches any shortest solution makes.
    // A detour is a roll after which the block is farther from the goal
    // than before it (the cell distance of its cells to the goal, summed);
    // a switch is a roll that turns wood to rock or back.
    int detours = 0;
    int switches = 0;
    // States (where the block rests, its material) the block can reach from
    // the start, the start included.
    std::size_t reachableStates = 0;
    // Distinct shortest solutions, as roll sequences; saturates at the
    // largest value the type holds.
    std::uint64_t shortestSolutions = 0;
};

// Searches board after board with the same tables, which a search over the
// whole grid's states would otherwise clear each time: the generator
// measures thousands of boards.
class WaySearch {
public:
    WaySearch();
    ShortestWays measure(const BoardLayout& board);

private:
    // A state's entries hold for this search only when its stamp is the
    // search's.
    std::vector<std::uint32_t> stamp;
    std::vector<std::int32_t> depth;
    std::vector<std::uint64_t> ways;
    std::vector<std::int32_t> detours;
    std::vector<std::int32_t> switches;
    std::vector<std::int32_t> queue;
    std::uint32_t currentStamp = 0;
};

struct BoardMeasures : ShortestWays {
    // Of Fire, Water and Change, in that order: the kinds on the board, and
    // those among them that matter: turning all their tiles to stone changes
    // the par or whether the board can be solved.
    std::vector<int> kindsPresent;
    std::vector<int> kindsThatMatter;

    bool kindMatters(int type) const;
};

BoardMeasures measureBoard(const BoardLayout& board);
// The kinds of tile, of Fire, Water and Change, that are on the board and
// make no difference to it (as in BoardMeasures) given its ways.
std::vector<int> kindsThatDoNotMatter(const BoardLayout& board, const ShortestWays& ways);

// The kinds of tile a board can do without: every tile of the kind turned to
// stone.
BoardLayout withKindAsStone(const BoardLayout& board, int type);

// Summed cell distance of the block's two cubes to the goal: twice the cell
// distance for an upright block.
int distanceToGoal(const CubeCell& a, const CubeCell& b, GridCell goal);
