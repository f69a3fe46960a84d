#include "board/BoardLayout.h"

void BoardLayout::setSquareType(int x, int z, int type) {
    if (!isOnGrid(x, z)) return;
    noteStartOrGoal(start, goal, x, z, type);
    types[x][z] = type;
}

int BoardLayout::typeAt(int x, int z) const {
    return isOnGrid(x, z) ? types[x][z] : SquareType::Empty;
}

BoardLayout BoardLayout::fromContent(const LevelFileContent& content) {
    BoardLayout board;
    applySquares(content, board);
    return board;
}
