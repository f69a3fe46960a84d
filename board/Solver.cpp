/*
 * Finds a shortest roll sequence by breadth-first search over encoded block states, with parent
 * and letter arrays sized to every possible code. Each state is queued at most once, and the first
 * accepted roll that reaches the goal ends the search. The path is then rebuilt by following
 * parents back to the origin.
 */
#include "board/Solver.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "board/BlockState.h"
#include "board/TokenRules.h"

using blockState::decode;
using blockState::encode;
using blockState::State;

Solution solveLevel(const BoardLayout& board) {
    const CubePair start = startPose(board.start);
    return solveFrom(board, start.a, start.b, TokenMaterial::Wood);
}

Solution solveFrom(const BoardLayout& board, const CubeCell& a, const CubeCell& b, TokenMaterial material) {
    Solution solution;
    // The state code has room for grid cells only.
    if (!isOnGrid(a.x, a.z) || !isOnGrid(b.x, b.z)) return solution;
    const CubePair start = startPose(board.start);
    const int startCode = encode({start.a, start.b, TokenMaterial::Wood});
    const int originCode = encode({a, b, material});

    // Every state is visited once, so the queue never holds more than all of them.
    std::vector<std::int32_t> parent(blockState::count, -1);
    std::vector<char> letter(blockState::count, 0);
    std::vector<std::int32_t> queue;
    queue.reserve(1024);
    queue.push_back(originCode);
    // The origin is its own parent: that marks it visited and stops the walk back from the goal.
    parent[originCode] = originCode;

    std::size_t head = 0;
    while (head < queue.size()) {
        const int code = queue[head++];
        const State s = decode(code);
        for (RollDirection direction : allDirections) {
            const RollResult roll = rollOnce(board, s.a, s.b, s.material, direction);
            if (!roll.accepted) continue;
            if (roll.reachesGoal) {
                std::string path(1, moveLetter(direction));
                // Letters are gathered from the goal back to the origin, last roll first, then
                // reversed: origin, L to s1, then U onto the goal gives "UL", reversed to "LU".
                for (int at = code; at != originCode; at = parent[at]) path.push_back(letter[at]);
                std::reverse(path.begin(), path.end());
                solution.solvable = true;
                solution.moves = static_cast<int>(path.size());
                solution.path = path;
                // Counts the states taken off the queue, including the one whose roll reached the
                // goal.
                solution.statesVisited = head;
                return solution;
            }
            // Every restart leads to the one start-in-wood state, so a roll onto Fire or Water
            // continues the search from there rather than from its own cells.
            const int next = roll.restarts ? startCode : encode({roll.cubeA, roll.cubeB, roll.material});
            if (parent[next] != -1) continue;
            parent[next] = code;
            letter[next] = moveLetter(direction);
            queue.push_back(next);
        }
    }
    solution.statesVisited = head;
    return solution;
}

std::optional<RollDirection> hintFrom(const BoardLayout& board, const CubeCell& a, const CubeCell& b,
                                      TokenMaterial material) {
    // Upright on the goal the board is already done; a roll away and back
    // would be the "shortest solution".
    if (endsOnGoal(a, b, board.goal)) return std::nullopt;
    const Solution solution = solveFrom(board, a, b, material);
    if (!solution.solvable) return std::nullopt;
    // A solvable path is never empty, since the goal roll itself is its last letter.
    return directionFromLetter(solution.path.front());
}
