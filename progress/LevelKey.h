#pragma once
// A level's identity in kept progress: the 64-bit FNV-1a hash of the level
// file's bytes, written as 16 lower-case hex digits. Keyed by content rather
// than by name, so an edited board starts afresh and a moved or renamed one
// keeps its record. Every byte counts, line ends and trailing blanks included.

#include <optional>
#include <string>
#include <string_view>

std::string levelKey(std::string_view fileBytes);
// The key of the file at path, or nullopt when it cannot be read.
std::optional<std::string> levelKeyOfFile(const std::string& path);
// Whether text has the form levelKey writes.
bool isLevelKey(std::string_view text);
