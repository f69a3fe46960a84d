#include "board/BoardMeasures.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "board/BlockState.h"
#include "board/Solver.h"
#include "board/TokenRules.h"

namespace {

constexpr int hazardKinds[] = {SquareType::Fire, SquareType::Water, SquareType::Change};
constexpr std::uint64_t mostSolutions = std::numeric_limits<std::uint64_t>::max();

std::uint64_t saturatingSum(std::uint64_t a, std::uint64_t b) {
    return a > mostSolutions - b ? mostSolutions : a + b;
}

bool boardHolds(const BoardLayout& board, int type) {
    for (const auto& column : board.types) {
        if (std::find(column.begin(), column.end(), type) != column.end()) return true;
    }
    return false;
}

// One breadth-first search from the start over every state the block can
// reach, keeping per state its distance, how many shortest ways lead there,
// and the fewest detours and switches along them; a roll onto the goal ends
// a way rather than reaching a state.
struct Search {
    std::vector<std::int32_t> depth;
    std::vector<std::uint64_t> ways;
    std::vector<std::int32_t> detours;
    std::vector<std::int32_t> switches;
};

void measureWays(const BoardLayout& board, BoardMeasures& measures) {
    using blockState::encode;
    const std::int32_t unreached = -1;
    const std::int32_t unbounded = std::numeric_limits<std::int32_t>::max();
    Search search{std::vector<std::int32_t>(blockState::count, unreached),
                  std::vector<std::uint64_t>(blockState::count, 0),
                  std::vector<std::int32_t>(blockState::count, unbounded),
                  std::vector<std::int32_t>(blockState::count, unbounded)};
    const CubePair start = startPose(board.start);
    if (!isOnGrid(board.start.x, board.start.z)) return;
    const int startCode = encode({start.a, start.b, TokenMaterial::Wood});
    search.depth[startCode] = 0;
    search.ways[startCode] = 1;
    search.detours[startCode] = 0;
    search.switches[startCode] = 0;

    std::vector<std::int32_t> queue{startCode};
    int goalDepth = -1;
    std::uint64_t goalWays = 0;
    int goalDetours = unbounded;
    int goalSwitches = unbounded;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int code = queue[head];
        const blockState::State s = blockState::decode(code);
        const int before = distanceToGoal(s.a, s.b, board.goal);
        for (const RollDirection direction : allDirections) {
            const RollResult roll = rollOnce(board, s.a, s.b, s.material, direction);
            if (!roll.accepted) continue;
            const CubePair after = roll.restarts ? start : CubePair{roll.cubeA, roll.cubeB};
            const int detour = distanceToGoal(after.a, after.b, board.goal) > before ? 1 : 0;
            const int switched = !roll.restarts && roll.material != s.material ? 1 : 0;
            const int detours = search.detours[code] + detour;
            const int switches = search.switches[code] + switched;
            if (roll.reachesGoal) {
                // Every goal roll from the first depth that has one is a
                // shortest solution; later ones are longer.
                if (goalDepth == -1) goalDepth = search.depth[code] + 1;
                if (search.depth[code] + 1 != goalDepth) continue;
                goalWays = saturatingSum(goalWays, search.ways[code]);
                goalDetours = std::min(goalDetours, detours);
                goalSwitches = std::min(goalSwitches, switches);
                continue;
            }
            const int next = roll.restarts ? startCode : encode({roll.cubeA, roll.cubeB, roll.material});
            if (search.depth[next] == unreached) {
                search.depth[next] = search.depth[code] + 1;
                queue.push_back(next);
            }
            if (search.depth[next] != search.depth[code] + 1) continue;
            search.ways[next] = saturatingSum(search.ways[next], search.ways[code]);
            search.detours[next] = std::min(search.detours[next], detours);
            search.switches[next] = std::min(search.switches[next], switches);
        }
    }
    measures.reachableStates = queue.size();
    measures.solvable = goalDepth != -1;
    if (!measures.solvable) return;
    measures.par = goalDepth;
    measures.shortestSolutions = goalWays;
    measures.detours = goalDetours;
    measures.switches = goalSwitches;
}

}  // namespace

bool BoardMeasures::kindMatters(int type) const {
    return std::find(kindsThatMatter.begin(), kindsThatMatter.end(), type) != kindsThatMatter.end();
}

int distanceToGoal(const CubeCell& a, const CubeCell& b, GridCell goal) {
    const auto cellDistance = [&](const CubeCell& cube) {
        return std::abs(cube.x - goal.x) + std::abs(cube.z - goal.z);
    };
    return cellDistance(a) + cellDistance(b);
}

BoardLayout withKindAsStone(const BoardLayout& board, int type) {
    BoardLayout stony = board;
    for (auto& column : stony.types) std::replace(column.begin(), column.end(), type, int{SquareType::Stone});
    return stony;
}

BoardMeasures measureBoard(const BoardLayout& board) {
    BoardMeasures measures;
    measureWays(board, measures);
    for (const int kind : hazardKinds) {
        if (!boardHolds(board, kind)) continue;
        measures.kindsPresent.push_back(kind);
        const Solution without = solveLevel(withKindAsStone(board, kind));
        if (without.solvable != measures.solvable || (without.solvable && without.moves != measures.par)) {
            measures.kindsThatMatter.push_back(kind);
        }
    }
    return measures;
}
