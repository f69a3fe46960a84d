#pragma once
// A board as plain data: the type code of every cell of the 50 x 50 grid,
// and the start and goal cells. What the solver and the level tool work on;
// the game's Level holds drawable squares instead but answers the same
// questions the same way.
//
// start and goal are where the last Start and the last Goal square were set,
// (0, 0) until one is; giving that cell another type later moves neither.
// hasStart and hasGoal say whether any was set at all: a board read from a
// file has a start exactly when the file has a square line (on the grid) of
// type Start, whatever later lines do to that cell, and likewise a goal.

#include <array>
#include <optional>
#include <string>

#include "board/GridCell.h"
#include "board/LevelFileReader.h"

class BoardLayout {
public:
    // Coordinates outside the grid are ignored.
    void setSquareType(int x, int z, int type);
    // Total: any cell outside the grid reads as Empty.
    int typeAt(int x, int z) const;

    static BoardLayout fromContent(const LevelFileContent& content);
    // The board of a level file; none when it cannot be read, with one line
    // on why in *why.
    static std::optional<BoardLayout> fromFile(const std::string& path, std::string* why);

    std::array<std::array<int, gridSize>, gridSize> types{};  // types[x][z]
    GridCell start;
    GridCell goal;
    bool hasStart = false;
    bool hasGoal = false;
};
