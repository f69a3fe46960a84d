#pragma once
// What keeps a board from being played as its file meant. Without a start or
// a goal (BoardLayout says when a board has one) the block stands on (0, 0),
// or the goal lies there, wherever the tiles are: such a board cannot be
// played. Squares of a type the game does not know stay as they are, stood
// on and drawn as nothing, so the block may stand in mid-air over one: they
// are named, not refused. The game's console and display and the level tool
// take these facts, and the game's lines, from here alone.

#include <cstddef>
#include <string>
#include <vector>

class BoardLayout;

struct BoardFaults {
    bool noStart = false;
    bool noGoal = false;
    // The codes outside SquareType's on the board, each once, ascending.
    std::vector<int> unknownTypes;

    bool playable() const { return !noStart && !noGoal; }
};

BoardFaults findBoardFaults(const BoardLayout& board);

// The game's lines, board counted from 0 as in the level list and shown
// from 1 as on the display; empty when there is nothing to say.
// "Board 2 has no start", "... has no goal", "... has no start and no goal".
std::string unplayableNotice(std::size_t board, const BoardFaults& faults);
// "Board 3 has squares of unknown type: -5 7 99".
std::string unknownTypesNotice(std::size_t board, const BoardFaults& faults);
