#pragma once
// Text files as the level readers see them: a line ends at a line feed, a
// carriage return just before that line feed is not part of the line, and
// the last line needs no line end. Bytes are kept as they are otherwise.

#include <string>
#include <string_view>
#include <vector>

struct TextFile {
    // False when the file could not be opened or read through.
    bool opened = false;
    std::vector<std::string> lines;
};

TextFile readTextFile(const std::string& path);
std::vector<std::string> splitTextLines(std::string_view text);
