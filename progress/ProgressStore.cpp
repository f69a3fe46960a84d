/*
 * Keeps each board's fewest moves in bestMoves, the boards never completed unaided in hintedOnly,
 * and each seed's most boards reached in endlessRuns. recordCompletion checks a record with
 * isValidRecord before storing it, and puts a key into hintedOnly only in the call that first adds
 * it to bestMoves.
 */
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

bool ProgressStore::completedOnlyWithHints(const std::string& key) const {
    return hintedOnly.count(key) > 0;
}

bool ProgressStore::recordCompletion(const std::string& key, int moves, bool withHints) {
    if (!isValidRecord(key, moves)) return false;
    // emplace leaves an existing entry untouched, and added says whether this is the board's first
    // completion; record then points at the stored best either way.
    const auto [record, added] = bestMoves.emplace(key, moves);
    if (added) {
        if (withHints) hintedOnly.insert(key);
        return true;
    }
    // The erase runs even when the moves are no better, so a slower unaided completion still
    // counts: best 10 with hints, then 12 without, clears the flag, keeps 10 and returns true.
    const bool firstUnaided = !withHints && hintedOnly.erase(key) > 0;
    if (moves >= record->second) return firstUnaided;
    record->second = moves;
    return true;
}

bool ProgressStore::recordEndlessRun(std::uint64_t seed, int boardsReached) {
    if (boardsReached < 1) return false;
    // A new seed gets 0 from operator[], which any run that passed the check above beats, so no
    // seed is kept at 0.
    int& best = endlessRuns[seed];
    if (boardsReached <= best) return false;
    best = boardsReached;
    return true;
}

int ProgressStore::bestEndlessRun(std::uint64_t seed) const {
    const auto run = endlessRuns.find(seed);
    return run == endlessRuns.end() ? 0 : run->second;
}
