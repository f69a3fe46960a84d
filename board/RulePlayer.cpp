/*
 * Plays the shared roll rules on bare fields: move asks rollOnce, records the prior state, applies
 * the roll, then lets endOfRoll choose between the goal and a tile restart through two callbacks.
 */
#include "board/RulePlayer.h"

#include <utility>

RulePlayer::RulePlayer(std::vector<const BoardLayout*> levelBoards) : boards(std::move(levelBoards)) {
    placeOnBoard(0);
}

MoveReport RulePlayer::move(RollDirection direction) {
    MoveReport report;
    const RollResult roll = rollOnce(board(), cubeA, cubeB, material, direction);
    if (!roll.accepted) return report;
    report.accepted = true;
    // Recorded before the fields change, so that undo returns the state from before this roll.
    history.recordRoll(stateOf(*this));
    cubeA = roll.cubeA;
    cubeB = roll.cubeB;
    material = roll.material;
    ++moves;
    // A tile restart keeps the history, so the fatal roll can be undone.
    const RollEnd end = endOfRoll(
        *this,
        [this] {
            // After the last board the modulo wraps to the first: with three boards, index 2 goes
            // to 0.
            placeOnBoard((index + 1) % boards.size());
            history.clear();
        },
        [this](RestartCause) { placeOnBoard(index); });
    report.reachedGoal = end.reachedGoal;
    report.restarted = end.restarted;
    return report;
}

bool RulePlayer::undo() {
    return history.undoInto(*this);
}

void RulePlayer::restart() {
    history.restart(stateOf(*this));
    placeOnBoard(index);
}

void RulePlayer::placeOnBoard(std::size_t boardIndex) {
    index = boardIndex;
    const CubePair pose = startPose(board().start);
    cubeA = pose.a;
    cubeB = pose.b;
    material = TokenMaterial::Wood;
    moves = 0;
}
