/*
 * Finds a board's faults in one pass over every cell of its type grid, then words them as the
 * game's notice lines. findBoardFaults fills a BoardFaults, and the two notice functions only read
 * it; each returns empty text when there is nothing to report.
 */
#include "board/BoardFaults.h"

#include <algorithm>

#include "board/BoardLayout.h"

namespace {

// Boards are indexed from 0 but shown from 1, so index 1 reads "Board 2".
std::string boardName(std::size_t board) {
    return "Board " + std::to_string(board + 1);
}

}  // namespace

BoardFaults findBoardFaults(const BoardLayout& board) {
    BoardFaults faults;
    faults.noStart = !board.hasStart;
    faults.noGoal = !board.hasGoal;
    for (const auto& column : board.types) {
        for (const int type : column) {
            if (!isKnownSquareType(type)) faults.unknownTypes.push_back(type);
        }
    }
    // Sorting and then erasing what unique leaves behind keeps each code once, in ascending order:
    // codes 7, -5, 7 end as -5 7.
    std::sort(faults.unknownTypes.begin(), faults.unknownTypes.end());
    faults.unknownTypes.erase(std::unique(faults.unknownTypes.begin(), faults.unknownTypes.end()),
                              faults.unknownTypes.end());
    return faults;
}

std::string unplayableNotice(std::size_t board, const BoardFaults& faults) {
    if (faults.playable()) return "";
    // With both missing, one line names both; otherwise playable() being false means exactly one
    // of them is missing.
    if (faults.noStart && faults.noGoal) return boardName(board) + " has no start and no goal";
    return boardName(board) + (faults.noStart ? " has no start" : " has no goal");
}

std::string unknownTypesNotice(std::size_t board, const BoardFaults& faults) {
    if (faults.unknownTypes.empty()) return "";
    std::string line = boardName(board) + " has squares of unknown type:";
    for (const int type : faults.unknownTypes) line += " " + std::to_string(type);
    return line;
}
