#pragma once
// A board as a short text code, safe in a URL, for passing a board on by
// hand or in an address: the tiles of its bounding box as runs, behind a
// version and a length and ahead of a check value.
//
// Version 1. Each character is one of the URL-safe alphabet A-Z a-z 0-9 - _,
// standing for 0..63 in that order: six bits, most significant first. No
// padding characters. The bits, in order:
//   6   the version, 1 (so every code so far opens with 'B')
//   6   the code's length in characters, modulo 64
//   6   x of the box's origin, its smallest x (0..49)
//   6   z of the box's origin (0..49)
//   6   the box's width less one, along x (the box must lie on the grid)
//   6   the box's depth less one, along z
//   the box's cells, row by row (z growing; x growing within a row), as runs
//   of one type, filling the box exactly. A run is
//       3   its type, SquareType's code (Empty too); 7 is no type
//       2k+1  its length n >= 1 in Elias gamma code: k zeros, then n's k + 1
//             binary digits, where 2^k <= n < 2^(k+1)
//   0..5  zeros, so that the check value ends the last character
//   32  the check value: CRC-32 (polynomial 0x04C11DB7, register starting at
//       all ones, no final inversion) of every bit before it, most
//       significant first.
// Start and goal are where the Start and Goal tiles are, set as BoardLayout
// sets them when the tiles are laid in that row-by-row order.
//
// Why runs: on the shipped pack runs take a median of 215 bits for the cells
// against 305 for a dense box at 3 bits a cell, fewer on 33 of the 34 boards,
// and their size follows the tiles, not the box: any board of 40 tiles, however
// spread out, has a code of at most 142 characters (single tiles between gaps
// of 64 cells), where a dense box of two far corners would take 1,250.
//
// Why the check catches every slip of one character: the check value and
// what it covers form a cyclic code of degree 32, which detects every change
// confined to 32 bits in a row. One changed character changes 6 bits in a
// row, two swapped neighbours 12, so both are always refused. A missing or
// extra character anywhere after the first two changes the length the code
// records, so it is always refused as well; one missing from the first two
// shifts the version and the length themselves, and then only a 1 in 2^32
// chance match of the check value would let it through.
//
// A board with no tiles (nothing to box), with squares of a type the game
// does not know (they have no code of three bits and another game could not
// draw them) or without a Start or a Goal tile (nothing to play) has no code:
// codes are for boards another player can play, and the reader refuses each
// of these.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardLayout.h"

constexpr int boardCodeVersion = 1;
// Far above the longest code a board can have (50 x 50 runs of one tile,
// 4 bits each: 1,679 characters); longer input is refused unread.
constexpr std::size_t maxBoardCodeLength = 4096;

// The cells a code covers: origin (x, z) and the size along x and along z.
struct BoardBox {
    int x = 0;
    int z = 0;
    int width = 0;
    int depth = 0;
};

// The smallest box holding every tile; none for a board without tiles.
std::optional<BoardBox> tileBox(const BoardLayout& board);

struct TileRun {
    int type = 0;
    int length = 1;
};

// Why the board has no code; empty when it has one.
std::string whyNoBoardCode(const BoardLayout& board);
// The board's code; empty when whyNoBoardCode says why there is none.
std::string boardCode(const BoardLayout& board);
// The code of any box and runs, sealed with the length and check value:
// the last step of boardCode, and a way to make the codes the reader must
// refuse for what they hold rather than how they were mistyped. Types must
// be 0..7, lengths 1..4095, the box's fields 0..63 (origin) and 1..64 (size).
std::string boardCodeOfRuns(const BoardBox& box, const std::vector<TileRun>& runs);

struct BoardCodeRead {
    // The board the code holds; none when it is refused.
    std::optional<BoardLayout> board;
    // One line on why the code was refused; empty when it was read.
    std::string refusal;
};

// Reads any text without reading past its end or allocating more than its
// length allows; a wrong code leaves only a refusal.
BoardCodeRead readBoardCode(std::string_view code);
