#pragma once
// The boards a player has completed and the fewest moves each took, keyed by
// levelKey(). Records come in through recordCompletion, which admits only a
// level key with a move count of zero or more, so what the store holds can
// always be written out and read back. A board completed only ever with
// hints still counts as completed; the store notes that it was. Beside the
// boards, the store keeps the best endless run on each seed: the most boards
// a run on it reached, the first board counted.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class ProgressStore {
public:
    static bool isValidRecord(std::string_view key, int moves);

    bool completed(const std::string& key) const;
    std::optional<int> best(const std::string& key) const;
    bool completedOnlyWithHints(const std::string& key) const;
    // Records a completion; returns true when this improved or added the
    // record (a fewer best, or a first completion without hints), false
    // when it was no better or is not a valid record.
    bool recordCompletion(const std::string& key, int moves, bool withHints = false);

    // Records a run on seed that reached boardsReached boards; true when
    // that is more than its best, false when not or when no board was reached.
    bool recordEndlessRun(std::uint64_t seed, int boardsReached);
    // 0 when no run on seed was kept.
    int bestEndlessRun(std::uint64_t seed) const;

    std::map<std::string, int> bestMoves;
    // Keys of bestMoves never completed without hints.
    std::set<std::string> hintedOnly;
    // Boards reached by the best run on each seed, each at least 1.
    std::map<std::uint64_t, int> endlessRuns;
};
