#include "progress/ProgressStore.h"

#include "progress/LevelKey.h"

bool ProgressStore::isValidRecord(std::string_view key, int moves) {
    return isLevelKey(key) && moves >= 0;
}

bool ProgressStore::completed(const std::string& key) const {
    return bestMoves.count(key) > 0;
}

std::optional<int> ProgressStore::best(const std::string& key) const {
    const auto record = bestMoves.find(key);
    if (record == bestMoves.end()) return std::nullopt;
    return record->second;
}

bool ProgressStore::recordCompletion(const std::string& key, int moves) {
    if (!isValidRecord(key, moves)) return false;
    const auto [record, added] = bestMoves.emplace(key, moves);
    if (added) return true;
    if (moves >= record->second) return false;
    record->second = moves;
    return true;
}
