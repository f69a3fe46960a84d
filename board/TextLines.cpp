/*
 * Reads a whole file under a byte limit and splits it into lines; a refused file keeps its reason,
 * while any other failure only leaves opened false.
 */
#include "board/TextLines.h"

#include "resources/WholeFile.h"

TextFile readTextFile(const std::string& path, std::size_t maxBytes) {
    const WholeFile file = readWholeFile(path, maxBytes);
    TextFile result;
    if (file.outcome == WholeFile::Outcome::Refused) result.refusal = file.reason;
    if (file.outcome != WholeFile::Outcome::Read) return result;
    result.opened = true;
    result.lines = splitTextLines(file.bytes);
    return result;
}

std::vector<std::string> splitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    // A text ending in a line feed gives no empty last line: "a\n" yields only "a".
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(begin));
            break;
        }
        std::size_t length = end - begin;
        // Only a carriage return right before the feed is dropped: "a\r\nb" gives "a" and "b",
        // while a "\r" elsewhere stays.
        if (length > 0 && text[end - 1] == '\r') --length;
        lines.emplace_back(text.substr(begin, length));
        begin = end + 1;
    }
    return lines;
}
