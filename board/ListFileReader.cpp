/*
 * Turns a list file into its non-blank level paths, each with its line number: readListFile reads
 * the file through readTextFile under maxListFileBytes and hands the lines to readListLines, or
 * passes on the refusal when nothing was read.
 */
#include "board/ListFileReader.h"

#include <utility>

#include "board/TextLines.h"

bool isBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

ListFileContent readListLines(const std::vector<std::string>& lines) {
    ListFileContent content;
    content.opened = true;
    int lineNumber = 0;
    for (const std::string& line : lines) {
        // Counted before the blank test, so blank lines still count: a path after one blank line
        // is number 2.
        ++lineNumber;
        if (!isBlankLine(line)) content.levels.push_back({lineNumber, line});
    }
    return content;
}

ListFileContent readListFile(const std::string& path) {
    TextFile file = readTextFile(path, maxListFileBytes);
    if (!file.opened) {
        ListFileContent unread;
        unread.refusal = std::move(file.refusal);
        return unread;
    }
    return readListLines(file.lines);
}
