#pragma once
// The boards a player has completed and the fewest moves each took, keyed by
// levelKey(). Records come in through recordCompletion, which admits only a
// level key with a move count of zero or more, so what the store holds can
// always be written out and read back.

#include <map>
#include <optional>
#include <string>
#include <string_view>

class ProgressStore {
public:
    static bool isValidRecord(std::string_view key, int moves);

    bool completed(const std::string& key) const;
    std::optional<int> best(const std::string& key) const;
    // Records a completion; returns true when this improved or added the
    // record, false when it was no better or is not a valid record.
    bool recordCompletion(const std::string& key, int moves);

    std::map<std::string, int> bestMoves;
};
