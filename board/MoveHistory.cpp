/*
 * Keeps an undo stack of block states and one set-aside attempt: restart moves the whole stack
 * into the attempt, and undo gives that attempt back before it pops the stack.
 */
#include "board/MoveHistory.h"

#include <utility>

void MoveHistory::recordRoll(const BlockState& before) {
    restartedAttempt.reset();
    states.push_back(before);
}

void MoveHistory::restart(const BlockState& current) {
    // A restart of an untouched board clears nothing, and leaves nothing
    // to take back either.
    restartedAttempt.reset();
    if (states.empty()) return;
    restartedAttempt = Attempt{current, std::move(states)};
    states.clear();
}

std::optional<BlockState> MoveHistory::undo() {
    if (restartedAttempt) {
        // The old stack returns whole, so later undos go on back through the rolls before the
        // restart.
        states = std::move(restartedAttempt->states);
        const BlockState restored = restartedAttempt->block;
        restartedAttempt.reset();
        return restored;
    }
    if (states.empty()) return std::nullopt;
    const BlockState last = states.back();
    states.pop_back();
    return last;
}

void MoveHistory::clear() {
    states.clear();
    restartedAttempt.reset();
}
