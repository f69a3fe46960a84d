#pragma once
// How the display writes a count it may not have: a board with no par, a
// player with no record.

#include <optional>
#include <string>

inline std::string numberOrDash(std::optional<int> value) {
    return value ? std::to_string(*value) : "-";
}
