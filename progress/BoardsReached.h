#pragma once
// Which boards a player may jump to with the board keys: the first board,
// every board completed (in this run or a saved one), every board entered in
// this run, and the board after each completed one. A board that cannot be
// played (BoardFaults) opens the one after it as soon as it is reached, as a
// completed one does, and is never the board to continue at, so that it never
// holds the player. Boards are indices into the level list, from 0.
//
// The board list lets a player go further than the board keys, so that a
// stuck player can move on: any completed board, the first board not
// completed and the two after it in list order, and the board being played
// can be chosen there; a board that cannot be played never can.

#include <cstddef>
#include <optional>
#include <vector>

class BoardsReached {
public:
    explicit BoardsReached(std::size_t boardCount);

    // One more board at the end of the list, as an endless run makes them.
    void addBoard();
    void markCompleted(std::size_t board);
    void markEntered(std::size_t board);
    void markUnplayable(std::size_t board);

    bool completed(std::size_t board) const;
    bool reached(std::size_t board) const;
    bool unplayable(std::size_t board) const;
    // Whether the board list offers board while current is being played.
    bool choosable(std::size_t board, std::size_t current) const;
    std::size_t completedCount() const;
    // The first board neither completed nor unplayable; none when there is
    // no such board.
    std::optional<std::size_t> firstNotCompleted() const;
    // The nearest reached board after or before from; none at either end.
    std::optional<std::size_t> nextReached(std::size_t from) const;
    std::optional<std::size_t> previousReached(std::size_t from) const;

private:
    std::vector<bool> completedBoards;
    std::vector<bool> enteredBoards;
    std::vector<bool> unplayableBoards;
};
