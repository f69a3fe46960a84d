/*
 * Keeps the plain type grid and the start and goal marks in step as squares are set, and builds a
 * board from a level file's square lines, applied in file order.
 */
#include "board/BoardLayout.h"

void BoardLayout::setSquareType(int x, int z, int type) {
    if (!isOnGrid(x, z)) return;
    // The mark is set here and never undone, so writing another type over this cell later keeps
    // start, goal and their flags.
    if (type == SquareType::Start) {
        start = {x, z};
        hasStart = true;
    } else if (type == SquareType::Goal) {
        goal = {x, z};
        hasGoal = true;
    }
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

std::optional<BoardLayout> BoardLayout::fromFile(const std::string& path, std::string* why) {
    const LevelFileContent content = readLevelFile(path);
    if (content.opened) return fromContent(content);
    *why = content.refusal.empty() ? "cannot open it" : content.refusal;
    return std::nullopt;
}
