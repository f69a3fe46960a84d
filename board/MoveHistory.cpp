#include "board/MoveHistory.h"

void MoveHistory::recordRoll(const BlockState& before) {
    states.push_back(before);
}

std::optional<BlockState> MoveHistory::undo() {
    if (states.empty()) return std::nullopt;
    const BlockState last = states.back();
    states.pop_back();
    return last;
}

void MoveHistory::clear() {
    states.clear();
}
