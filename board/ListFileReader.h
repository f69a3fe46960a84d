#pragma once
// The level list format: one level file path per line, in the order of
// play. A line of nothing but white space is skipped; every other line is a
// path, whole, leading and trailing blanks included. Relative paths are taken
// from the working directory.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct ListedLevel {
    int lineNumber = 0;  // counted from 1
    std::string path;
};

// Room for tens of thousands of level paths.
constexpr std::size_t maxListFileBytes = 1 << 20;

struct ListFileContent {
    bool opened = false;
    // Why a file that is there was not read (not a regular file, larger than
    // maxListFileBytes); empty otherwise.
    std::string refusal;
    std::vector<ListedLevel> levels;
};

bool isBlankLine(std::string_view line);
ListFileContent readListLines(const std::vector<std::string>& lines);
ListFileContent readListFile(const std::string& path);
