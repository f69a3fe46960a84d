#pragma once
// The board list's content: a row for every board of the pack, in list
// order, with what the player has done there, and a selection that moves
// only among the boards that can be chosen (BoardsReached::choosable). It is
// built when the list opens and reads nothing afterwards. Boards are indices
// into the level list, from 0; the drawing numbers them from 1. No GL.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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

// One of the player's own boards (editor/SavedBoards.h), on the list's
// second page.
struct YourBoardRow {
    std::string name;
    std::optional<int> par;  // none when unsolvable or unreadable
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

    // The second page, "Your boards": every one can be chosen; the
    // selection starts on the first.
    void setYourBoards(std::vector<YourBoardRow> rows) { yourRows = std::move(rows); }
    const std::vector<YourBoardRow>& yourBoards() const { return yourRows; }
    bool showsYourBoards() const { return onYourBoards; }
    void showYourBoards(bool shown) { onYourBoards = shown; }
    std::size_t selectedYourBoard() const { return yourSelection; }

private:
    std::vector<BoardMenuRow> boardRows;
    std::size_t selection = 0;
    std::vector<YourBoardRow> yourRows;
    bool onYourBoards = false;
    std::size_t yourSelection = 0;
};
