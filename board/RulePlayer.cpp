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
    cubeA = roll.cubeA;
    cubeB = roll.cubeB;
    material = roll.material;
    if (roll.reachesGoal) {
        report.reachedGoal = true;
        placeOnBoard((index + 1) % boards.size());
    }
    // On the new board after a goal: its start square is looked at too.
    if (tilesRestart(board(), cubeA, cubeB, material)) {
        report.restarted = true;
        placeOnBoard(index);
    }
    return report;
}

void RulePlayer::placeOnBoard(std::size_t boardIndex) {
    index = boardIndex;
    const CubePair pose = startPose(board().start);
    cubeA = pose.a;
    cubeB = pose.b;
    material = TokenMaterial::Wood;
}
