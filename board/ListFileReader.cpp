#include "board/ListFileReader.h"

#include "board/TextLines.h"

bool isBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

ListFileContent readListLines(const std::vector<std::string>& lines) {
    ListFileContent content;
    content.opened = true;
    int lineNumber = 0;
    for (const std::string& line : lines) {
        ++lineNumber;
        if (!isBlankLine(line)) content.levels.push_back({lineNumber, line});
    }
    return content;
}

ListFileContent readListFile(const std::string& path) {
    const TextFile file = readTextFile(path);
    if (!file.opened) return {};
    return readListLines(file.lines);
}
