#pragma once
// The level file format. Each line is cut into fields at single spaces; a
// line of exactly three fields "x z type" sets the square at (x, z), every
// other line is ignored. Numbers read as C's atoi reads them (leading white
// space, a sign, digits up to the first other character, 0 without digits),
// saturated at the int limits. Lines are applied in file order, so a later
// line for the same square wins. A square line whose x or z lies outside the
// grid is ignored too: it has no square to set and sets no start or goal.
//
// The reader keeps what it ignored and why, so that the game, which applies
// the squares, and the level tool, which also reports the rest, share one
// parser.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> split(std::string_view line);
int readInteger(std::string_view field);

struct SquareLine {
    int lineNumber = 0;  // counted from 1
    int x = 0;
    int z = 0;
    int type = 0;
};

enum class IgnoredReason { FieldCount, OffGrid };

struct IgnoredLine {
    int lineNumber = 0;
    IgnoredReason reason = IgnoredReason::FieldCount;
    std::size_t fieldCount = 0;
    int x = 0;  // as read, for OffGrid
    int z = 0;
};

// Far above any board (2,500 squares of a dozen bytes): a level file is read
// whole at start-up, and a listed path may name anything.
constexpr std::size_t maxLevelFileBytes = 1 << 20;

struct LevelFileContent {
    bool opened = false;
    // Why a file that is there was not read (not a regular file, larger than
    // maxLevelFileBytes); empty otherwise.
    std::string refusal;
    int lineCount = 0;
    std::vector<SquareLine> squares;  // in file order
    std::vector<IgnoredLine> ignored;
};

LevelFileContent readLevelLines(const std::vector<std::string>& lines);
LevelFileContent readLevelFile(const std::string& path);

// One line of plain text for a diagnostic, e.g. "4 fields, expected 3".
std::string describeIgnoredLine(const IgnoredLine& line);

// Board is anything with setSquareType(x, z, type): the game's Level, or the
// plain layout the solver and the tool work on.
template <class Board>
void applySquares(const LevelFileContent& content, Board& board) {
    for (const SquareLine& square : content.squares) board.setSquareType(square.x, square.z, square.type);
}
