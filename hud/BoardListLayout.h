#pragma once
// Where the board list's rows go: a panel over most of the window, a title
// and a line on the keys, then the rows in columns of as many as fit, board
// 1 at the top of the first. When more boards than the columns hold are
// listed, the page shows a window of rows that keeps the selection in view.
// Each row: the board's number, "done", its best and par, and "*" where the
// best is the par; a frame around the selected row; boards that cannot
// be chosen are dim. Spacing scales as TextScale's panelScale says; the line
// on the keys is broken to fit a narrow picture. Window pixels, origin top
// left, y down. No GL.

#include <cstddef>

#include "hud/BoardMenu.h"
#include "hud/OverlayPage.h"

struct BoardListPage {
    OverlayPage page;
    // The rows shown: boards first .. first + count - 1.
    std::size_t first = 0;
    std::size_t count = 0;
};

BoardListPage layoutBoardList(const BoardMenu& menu, const TextWidth& widthOf, float lineHeight, int windowWidth,
                              int windowHeight);
