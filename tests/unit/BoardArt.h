#pragma once
// Boards drawn as text for rule tests: one string per z row, one character
// per x, as the level tool's map draws them (S start, G goal, # stone,
// F fire, W water, C change, . or space empty, digits for raw codes).

#include <string>
#include <vector>

#include "board/BoardLayout.h"

inline BoardLayout boardFromArt(const std::vector<std::string>& rows) {
    BoardLayout board;
    for (int z = 0; z < static_cast<int>(rows.size()); ++z) {
        for (int x = 0; x < static_cast<int>(rows[z].size()); ++x) {
            const char c = rows[z][x];
            int type = SquareType::Empty;
            switch (c) {
                case '#':
                    type = SquareType::Stone;
                    break;
                case 'F':
                    type = SquareType::Fire;
                    break;
                case 'W':
                    type = SquareType::Water;
                    break;
                case 'S':
                    type = SquareType::Start;
                    break;
                case 'G':
                    type = SquareType::Goal;
                    break;
                case 'C':
                    type = SquareType::Change;
                    break;
                default:
                    if (c >= '0' && c <= '9') type = c - '0';
                    break;
            }
            if (type != SquareType::Empty) board.setSquareType(x, z, type);
        }
    }
    return board;
}

// The same drawing as the lines of a level file, row by row.
inline std::vector<std::string> levelLinesFromArt(const std::vector<std::string>& rows) {
    const BoardLayout board = boardFromArt(rows);
    std::vector<std::string> lines;
    for (int z = 0; z < static_cast<int>(rows.size()); ++z) {
        for (int x = 0; x < static_cast<int>(rows[z].size()); ++x) {
            const int type = board.typeAt(x, z);
            if (type != SquareType::Empty) {
                lines.push_back(std::to_string(x) + " " + std::to_string(z) + " " + std::to_string(type));
            }
        }
    }
    return lines;
}
