#pragma once
// The board list's content: a row for every board of the pack, in list
// order, with what the player has done there, and a selection that moves
// only among the boards that can be chosen (BoardsReached::choosable). It is
// built when the list opens and reads nothing afterwards. Boards are indices
// into the level list, from 0; the drawing numbers them from 1. No GL.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "hud/HudState.h"
#include "progress/BoardsReached.h"

struct BoardMenuRow {
    std::size_t board = 0;
    bool completed = false;
    bool playable = true;
    bool choosable = false;
    std::optional<int> best;
    std::optional<int> par;

    bool bestIsPar() const { return best && par && *best == *par; }
};

class BoardMenu {
public:
    // factsFor gives each board's par and best, as the display shows them.
    BoardMenu(const BoardsReached& reached, std::size_t boardCount, std::size_t current,
              const std::function<BoardFacts(std::size_t board)>& factsFor);

    const std::vector<BoardMenuRow>& rows() const { return boardRows; }
    // Starts on the board being played.
    std::size_t selected() const { return selection; }
    // To the nearest choosable board after or before the selection; at
    // either end the selection stays.
    void selectNext();
    void selectPrevious();

private:
    std::vector<BoardMenuRow> boardRows;
    std::size_t selection = 0;
};
