/*
 * Builds the pack's rows once from BoardsReached and factsFor, and moves the selection of
 * whichever page is shown. On the pack's page, moves skip boards that cannot be chosen. On the
 * player's page, moves go one row at a time.
 */
#include "hud/BoardMenu.h"

BoardMenu::BoardMenu(const BoardsReached& reached, std::size_t boardCount, std::size_t current,
                     const std::function<BoardFacts(std::size_t)>& factsFor)
    : selection(current) {
    for (std::size_t board = 0; board < boardCount; ++board) {
        BoardMenuRow row;
        row.board = board;
        row.completed = reached.completed(board);
        row.playable = !reached.unplayable(board);
        row.choosable = reached.choosable(board, current);
        // factsFor is asked only about playable boards; the others keep no best and no par.
        if (row.playable) {
            const BoardFacts facts = factsFor(board);
            row.best = facts.best;
            row.par = facts.par;
        }
        boardRows.push_back(row);
    }
}

void BoardMenu::selectNext() {
    if (onYourBoards) {
        if (yourSelection + 1 < yourRows.size()) ++yourSelection;
        return;
    }
    // When no choosable board follows, the loop ends without changing the selection.
    for (std::size_t board = selection + 1; board < boardRows.size(); ++board) {
        if (boardRows[board].choosable) {
            selection = board;
            return;
        }
    }
}

void BoardMenu::selectPrevious() {
    if (onYourBoards) {
        if (yourSelection > 0) --yourSelection;
        return;
    }
    // The test happens before the decrement, so the loop visits selection - 1 down to 0 and stops
    // without wrapping the unsigned index.
    for (std::size_t board = selection; board-- > 0;) {
        if (boardRows[board].choosable) {
            selection = board;
            return;
        }
    }
}
