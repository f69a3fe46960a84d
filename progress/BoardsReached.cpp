#include "progress/BoardsReached.h"

#include <algorithm>

BoardsReached::BoardsReached(std::size_t boardCount)
    : completedBoards(boardCount, false), enteredBoards(boardCount, false) {
}

void BoardsReached::markCompleted(std::size_t board) {
    if (board < completedBoards.size()) completedBoards[board] = true;
}

void BoardsReached::markEntered(std::size_t board) {
    if (board < enteredBoards.size()) enteredBoards[board] = true;
}

bool BoardsReached::completed(std::size_t board) const {
    return board < completedBoards.size() && completedBoards[board];
}

bool BoardsReached::reached(std::size_t board) const {
    if (board >= completedBoards.size()) return false;
    return board == 0 || completedBoards[board] || enteredBoards[board] || completedBoards[board - 1];
}

std::optional<std::size_t> BoardsReached::firstNotCompleted() const {
    const auto first = std::find(completedBoards.begin(), completedBoards.end(), false);
    if (first == completedBoards.end()) return std::nullopt;
    return static_cast<std::size_t>(first - completedBoards.begin());
}

std::optional<std::size_t> BoardsReached::nextReached(std::size_t from) const {
    for (std::size_t board = from + 1; board < completedBoards.size(); ++board) {
        if (reached(board)) return board;
    }
    return std::nullopt;
}

std::optional<std::size_t> BoardsReached::previousReached(std::size_t from) const {
    for (std::size_t board = std::min(from, completedBoards.size()); board-- > 0;) {
        if (reached(board)) return board;
    }
    return std::nullopt;
}
