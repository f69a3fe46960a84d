/*
 * Turns level text into square lines and ignored lines. split cuts each line at single spaces;
 * readInteger reads a number as atoi would, but saturating at the int limits; readLevelLines sorts
 * each line by its field count and grid bounds. readLevelFile adds only a size-bounded file read,
 * and describeIgnoredLine words one kept line.
 */
#include "board/LevelFileReader.h"

#include <climits>
#include <utility>

#include "board/GridCell.h"
#include "board/TextLines.h"

namespace {

constexpr std::size_t squareLineFields = 3;

// The white space atoi skips (C's isspace in the "C" locale).
bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::vector<std::string> split(std::string_view line) {
    std::vector<std::string> fields;
    // An empty line has no fields, so it is ignored with a field count of 0.
    if (line.empty()) return fields;
    std::size_t begin = 0;
    while (true) {
        // Repeated spaces make empty fields: "1  2" gives "1", "", "2", which is three fields, and
        // a leading space gives an empty first field.
        const std::size_t end = line.find(' ', begin);
        if (end == std::string_view::npos) {
            // A line ending in a space leaves an empty last piece, which is no field.
            if (begin < line.size()) fields.emplace_back(line.substr(begin));
            break;
        }
        fields.emplace_back(line.substr(begin, end - begin));
        begin = end + 1;
    }
    return fields;
}

int readInteger(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && isCSpace(field[i])) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    // Accumulate towards the sign's limit so that INT_MIN itself is reachable;
    // past the limit the value stays at it.
    long long value = 0;
    // The limit is 2147483648 for a negative number and 2147483647 otherwise, so a negative value
    // capped at its limit negates to exactly INT_MIN. The value never passes the limit before
    // multiplying, so long long cannot overflow.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > limit) value = limit;
    }
    // With no digits the value stays 0, so "", "-" and "x" all read as 0.
    return static_cast<int>(negative ? -value : value);
}

LevelFileContent readLevelLines(const std::vector<std::string>& lines) {
    LevelFileContent content;
    content.opened = true;
    content.lineCount = static_cast<int>(lines.size());
    int lineNumber = 0;
    for (const std::string& line : lines) {
        ++lineNumber;
        const std::vector<std::string> fields = split(line);
        if (fields.size() != squareLineFields) {
            // The field count is kept so the message can say how many fields the line had.
            content.ignored.push_back({lineNumber, IgnoredReason::FieldCount, fields.size(), 0, 0});
            continue;
        }
        const int x = readInteger(fields[0]);
        const int z = readInteger(fields[1]);
        if (!isOnGrid(x, z)) {
            // x and z are kept as read, saturated, for the message.
            content.ignored.push_back({lineNumber, IgnoredReason::OffGrid, fields.size(), x, z});
            continue;
        }
        // The type is not checked here; unknown codes are kept and are reported elsewhere.
        content.squares.push_back({lineNumber, x, z, readInteger(fields[2])});
    }
    return content;
}

LevelFileContent readLevelFile(const std::string& path) {
    TextFile file = readTextFile(path, maxLevelFileBytes);
    if (!file.opened) {
        LevelFileContent unread;
        unread.refusal = std::move(file.refusal);
        return unread;
    }
    return readLevelLines(file.lines);
}

std::string describeIgnoredLine(const IgnoredLine& line) {
    if (line.reason == IgnoredReason::OffGrid) {
        return "cell (" + std::to_string(line.x) + ", " + std::to_string(line.z) + ") is off the " +
               std::to_string(gridSize) + " x " + std::to_string(gridSize) + " grid";
    }
    // One field reads "1 field"; any other count, 0 included, reads "fields".
    return std::to_string(line.fieldCount) + (line.fieldCount == 1 ? " field" : " fields") + ", expected " +
           std::to_string(squareLineFields);
}
