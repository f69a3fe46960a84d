#pragma once
// Text files as the level readers see them: a line ends at a line feed, a
// carriage return just before that line feed is not part of the line, and
// the last line needs no line end. Bytes are kept as they are otherwise.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TextFile {
    // False when the file could not be opened or read through, or was refused.
    bool opened = false;
    // Why a file that is there was refused (not a regular file, larger than
    // the limit); empty otherwise.
    std::string refusal;
    std::vector<std::string> lines;
};

TextFile readTextFile(const std::string& path, std::size_t maxBytes);
std::vector<std::string> splitTextLines(std::string_view text);
