/*
 * Keeps three flag vectors of one slot per board, grown together by the constructor and addBoard,
 * so that one bounds check against completedBoards covers all three. The mark methods ignore an
 * index past the end, and the queries answer false or none there. reached walks back over
 * unplayable boards, and nextReached and previousReached scan outward from a board, asking reached
 * at each step.
 */
#include "progress/BoardsReached.h"

#include <algorithm>

BoardsReached::BoardsReached(std::size_t boardCount)
    : completedBoards(boardCount, false), enteredBoards(boardCount, false), unplayableBoards(boardCount, false) {
}

void BoardsReached::addBoard() {
    completedBoards.push_back(false);
    enteredBoards.push_back(false);
    unplayableBoards.push_back(false);
}

void BoardsReached::markCompleted(std::size_t board) {
    if (board < completedBoards.size()) completedBoards[board] = true;
}

void BoardsReached::markEntered(std::size_t board) {
    if (board < enteredBoards.size()) enteredBoards[board] = true;
}

void BoardsReached::markUnplayable(std::size_t board) {
    if (board < unplayableBoards.size()) unplayableBoards[board] = true;
}

bool BoardsReached::completed(std::size_t board) const {
    return board < completedBoards.size() && completedBoards[board];
}

bool BoardsReached::unplayable(std::size_t board) const {
    return board < unplayableBoards.size() && unplayableBoards[board];
}

// An unplayable board is refused before anything else, even when it is current. Example: with
// boards 0 and 1 completed and board 2 playable, firstNotCompleted is 2, so boards 2, 3 and 4 are
// offered, and board 5 only if it is current or completed.
bool BoardsReached::choosable(std::size_t board, std::size_t current) const {
    if (board >= completedBoards.size() || unplayableBoards[board]) return false;
    if (completedBoards[board] || board == current) return true;
    // The first board not completed and the two after it.
    constexpr std::size_t boardsAheadOfFirstNotCompleted = 2;
    const std::optional<std::size_t> first = firstNotCompleted();
    return first && board >= *first && board - *first <= boardsAheadOfFirstNotCompleted;
}

std::size_t BoardsReached::completedCount() const {
    return static_cast<std::size_t>(std::count(completedBoards.begin(), completedBoards.end(), true));
}

// Back over the boards that cannot be played, each reached exactly when the
// one before it is.
bool BoardsReached::reached(std::size_t board) const {
    if (board >= completedBoards.size()) return false;
    while (true) {
        // Example: board 3, with board 2 unplayable and board 1 completed. At 3 nothing holds and
        // 2 is unplayable, so the walk moves to 2, where board 1 being completed makes board 3
        // reached.
        if (board == 0 || completedBoards[board] || enteredBoards[board] || completedBoards[board - 1]) return true;
        if (!unplayableBoards[board - 1]) return false;
        --board;
    }
}

std::optional<std::size_t> BoardsReached::firstNotCompleted() const {
    for (std::size_t board = 0; board < completedBoards.size(); ++board) {
        if (!completedBoards[board] && !unplayableBoards[board]) return board;
    }
    return std::nullopt;
}

std::optional<std::size_t> BoardsReached::nextReached(std::size_t from) const {
    for (std::size_t board = from + 1; board < completedBoards.size(); ++board) {
        if (reached(board)) return board;
    }
    return std::nullopt;
}

std::optional<std::size_t> BoardsReached::previousReached(std::size_t from) const {
    // The condition decrements before the body, so from itself is skipped and the scan ends after
    // board 0 without wrapping; a from past the end starts at the last board.
    for (std::size_t board = std::min(from, completedBoards.size()); board-- > 0;) {
        if (reached(board)) return board;
    }
    return std::nullopt;
}
