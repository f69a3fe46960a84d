/*
 * Measures a board in two ways: one breadth-first search over the block's states, and one solver
 * run for each hazard kind on the board with that kind turned to stone. WaySearch keeps its
 * per-state tables across boards and marks each entry with the current search's stamp instead of
 * clearing them. measureBoard puts the search's ShortestWays together with the kinds whose removal
 * changes the par or whether the board can be solved.
 */
#include "board/BoardMeasures.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "board/BlockState.h"
#include "board/Solver.h"
#include "board/TokenRules.h"

namespace {

constexpr int hazardKinds[] = {SquareType::Fire, SquareType::Water, SquareType::Change};
// The cap for solution counts: sums stop here rather than wrap around to small numbers.
constexpr std::uint64_t mostSolutions = std::numeric_limits<std::uint64_t>::max();

std::uint64_t saturatingSum(std::uint64_t a, std::uint64_t b) {
    // Testing a > max - b cannot itself overflow. With max M, a = M - 1 and b = 2 gives M - 1 > M
    // - 2, so the result is M.
    return a > mostSolutions - b ? mostSolutions : a + b;
}

bool boardHolds(const BoardLayout& board, int type) {
    for (const auto& column : board.types) {
        if (std::find(column.begin(), column.end(), type) != column.end()) return true;
    }
    return false;
}

}  // namespace

bool BoardMeasures::kindMatters(int type) const {
    return std::find(kindsThatMatter.begin(), kindsThatMatter.end(), type) != kindsThatMatter.end();
}

// The sum of each cube's Manhattan distance to the goal cell.
int distanceToGoal(const CubeCell& a, const CubeCell& b, GridCell goal) {
    const auto cellDistance = [&](const CubeCell& cube) {
        return std::abs(cube.x - goal.x) + std::abs(cube.z - goal.z);
    };
    return cellDistance(a) + cellDistance(b);
}

BoardLayout withKindAsStone(const BoardLayout& board, int type) {
    BoardLayout stony = board;
    // Only cells holding exactly this code change; asking for Stone itself changes nothing.
    for (auto& column : stony.types) std::replace(column.begin(), column.end(), type, int{SquareType::Stone});
    return stony;
}

WaySearch::WaySearch()
    : stamp(blockState::count, 0),
      depth(blockState::count),
      ways(blockState::count),
      detours(blockState::count),
      switches(blockState::count) {
    queue.reserve(1024);
}

// One breadth-first search from the start over every state the block can
// reach, keeping per state its distance, how many shortest ways lead there,
// and the fewest detours and switches along them; a roll onto the goal ends
// a way rather than reaching a state.
ShortestWays WaySearch::measure(const BoardLayout& board) {
    ShortestWays found;
    // A start off the grid leaves the default result: unsolvable, par 0, no states reached.
    if (!isOnGrid(board.start.x, board.start.z)) return found;
    // When the counter wraps to 0, old stamps could match a new search. So every stamp is reset
    // and counting restarts at 1, which keeps 0 from ever marking a live search.
    if (++currentStamp == 0) {
        std::fill(stamp.begin(), stamp.end(), 0);
        currentStamp = 1;
    }
    const CubePair start = startPose(board.start);
    const int startCode = blockState::encode({start.a, start.b, TokenMaterial::Wood});
    // The first time a state is touched in this search: it records its depth and zeroes its way
    // count. It also sets detours and switches to their maximum, so the first min taken lowers
    // them.
    const auto reach = [&](int code, std::int32_t atDepth) {
        stamp[code] = currentStamp;
        depth[code] = atDepth;
        ways[code] = 0;
        detours[code] = std::numeric_limits<std::int32_t>::max();
        switches[code] = std::numeric_limits<std::int32_t>::max();
        queue.push_back(code);
    };
    queue.clear();
    reach(startCode, 0);
    ways[startCode] = 1;
    detours[startCode] = 0;
    switches[startCode] = 0;

    int goalDepth = -1;
    // The queue grows while it is read, so head visits states in order of increasing depth. Every
    // predecessor at depth d is done before any state at d + 1 is expanded, which means a state's
    // way count is complete when it is expanded.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int code = queue[head];
        const blockState::State s = blockState::decode(code);
        const int before = distanceToGoal(s.a, s.b, board.goal);
        for (const RollDirection direction : allDirections) {
            const RollResult roll = rollOnce(board, s.a, s.b, s.material, direction);
            if (!roll.accepted) continue;
            // A roll that restarts puts the block back in its start pose. That pose is what the
            // detour test compares with, and no switch is counted for it.
            const CubePair after = roll.restarts ? start : CubePair{roll.cubeA, roll.cubeB};
            const int detoursThen = detours[code] + (distanceToGoal(after.a, after.b, board.goal) > before ? 1 : 0);
            const int switchesThen = switches[code] + (!roll.restarts && roll.material != s.material ? 1 : 0);
            if (roll.reachesGoal) {
                // Every goal roll from the first depth that has one ends a
                // shortest solution.
                if (goalDepth == -1) {
                    goalDepth = depth[code] + 1;
                    found.detours = detoursThen;
                    found.switches = switchesThen;
                }
                // Goal rolls from deeper states are longer than par and add nothing. Depths never
                // decrease along the queue, so once found, goalDepth stays fixed.
                if (depth[code] + 1 != goalDepth) continue;
                found.shortestSolutions = saturatingSum(found.shortestSolutions, ways[code]);
                found.detours = std::min(found.detours, detoursThen);
                found.switches = std::min(found.switches, switchesThen);
                continue;
            }
            // A restart leads to the start state, which sits at depth 0. It therefore fails the
            // depth test below and never adds ways.
            const int next = roll.restarts ? startCode : blockState::encode({roll.cubeA, roll.cubeB, roll.material});
            if (stamp[next] != currentStamp) reach(next, depth[code] + 1);
            // Only a state first reached at the next depth takes this way, whether it is reached
            // now or earlier from another state at the same depth. For example, two depth-2 states
            // with 3 ways each into one depth-3 state give it 6.
            if (depth[next] != depth[code] + 1) continue;
            ways[next] = saturatingSum(ways[next], ways[code]);
            detours[next] = std::min(detours[next], detoursThen);
            switches[next] = std::min(switches[next], switchesThen);
        }
    }
    // Each state enters the queue once, so its size counts the reachable states, the start
    // included. The search goes past the goal depth, so this counts the whole reachable set.
    found.solvable = goalDepth != -1;
    found.par = found.solvable ? goalDepth : 0;
    found.reachableStates = queue.size();
    return found;
}

std::vector<int> kindsThatDoNotMatter(const BoardLayout& board, const ShortestWays& ways) {
    std::vector<int> idle;
    for (const int kind : hazardKinds) {
        if (!boardHolds(board, kind)) continue;
        const Solution without = solveLevel(withKindAsStone(board, kind));
        // A kind is idle when turning it to stone keeps the board's solvability and, if the board
        // is solvable, keeps the solver's move count equal to this search's par.
        if (without.solvable == ways.solvable && (!without.solvable || without.moves == ways.par)) {
            idle.push_back(kind);
        }
    }
    return idle;
}

BoardMeasures measureBoard(const BoardLayout& board) {
    BoardMeasures measures;
    WaySearch search;
    // Assigning through the base reference fills only the ShortestWays part; the kind lists are
    // filled after.
    static_cast<ShortestWays&>(measures) = search.measure(board);
    const std::vector<int> idle = kindsThatDoNotMatter(board, measures);
    for (const int kind : hazardKinds) {
        if (!boardHolds(board, kind)) continue;
        measures.kindsPresent.push_back(kind);
        if (std::find(idle.begin(), idle.end(), kind) == idle.end()) measures.kindsThatMatter.push_back(kind);
    }
    return measures;
}
