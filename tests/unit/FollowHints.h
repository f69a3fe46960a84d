#pragma once
// Plays hint after hint through the rules, as a player who only ever takes
// the hint would.

#include "board/RulePlayer.h"
#include "board/Solver.h"

struct HintedRun {
    bool reachedGoal = false;
    int moves = 0;
    int restarts = 0;
};

// From the player's state until the goal, a hint that is missing or
// refused, or maxMoves rolls.
inline HintedRun followHints(RulePlayer player, int maxMoves) {
    HintedRun run;
    while (run.moves < maxMoves) {
        const std::optional<RollDirection> hint = hintFrom(player.board(), player.cubeA, player.cubeB, player.material);
        if (!hint) return run;
        const MoveReport report = player.move(*hint);
        if (!report.accepted) return run;
        ++run.moves;
        if (report.reachedGoal) {
            run.reachedGoal = true;
            return run;
        }
        run.restarts += report.restarted;
    }
    return run;
}
