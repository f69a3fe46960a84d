#include "progress/ProgressFile.h"

#include <charconv>
#include <vector>

#include "board/TextLines.h"
#include "progress/AtomicWrite.h"
#include "resources/WholeFile.h"

namespace {

constexpr std::string_view header = "tumbleford-progress 1";

// Takes line into store when it is a record; false when it is not.
bool readRecord(std::string_view line, ProgressStore& store) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    const std::string_view key = line.substr(0, space);
    const std::string_view movesField = line.substr(space + 1);
    // from_chars alone would take a leading minus sign.
    if (movesField.empty() || movesField.find_first_not_of("0123456789") != std::string_view::npos) return false;
    int moves = 0;
    const char* const end = movesField.data() + movesField.size();
    const auto [stop, error] = std::from_chars(movesField.data(), end, moves);
    if (error != std::errc() || stop != end) return false;
    if (!ProgressStore::isValidRecord(key, moves)) return false;
    store.recordCompletion(std::string(key), moves);
    return true;
}

}  // namespace

std::string formatProgress(const ProgressStore& store, const std::vector<std::string>& otherLines) {
    std::string text(header);
    text += '\n';
    for (const auto& [key, moves] : store.bestMoves) text += key + ' ' + std::to_string(moves) + '\n';
    for (const std::string& line : otherLines) {
        text += line;
        // The reader takes one carriage return before a line feed for part of
        // the line end; a line that ends in one gets another to read back whole.
        if (!line.empty() && line.back() == '\r') text += '\r';
        text += '\n';
    }
    return text;
}

ProgressLoad parseProgress(std::string_view text) {
    ProgressLoad result;
    if (text.empty()) return result;
    const std::vector<std::string> lines = splitTextLines(text);
    if (lines.front() != header) {
        result.problem = "its first line is not \"" + std::string(header) + "\"";
        return result;
    }
    for (std::size_t index = 1; index < lines.size(); ++index) {
        if (!readRecord(lines[index], result.store)) result.otherLines.push_back(lines[index]);
    }
    return result;
}

ProgressLoad loadProgress(const std::string& path) {
    const WholeFile file = readWholeFile(path, maxProgressFileBytes);
    ProgressLoad result;
    switch (file.outcome) {
        case WholeFile::Outcome::Missing:
            return result;
        case WholeFile::Outcome::Unreadable:
            result.problem = file.error;
            break;
        case WholeFile::Outcome::TooLarge:
            result.problem = "it is larger than " + std::to_string(maxProgressFileBytes) + " bytes";
            break;
        case WholeFile::Outcome::Read:
            result = parseProgress(file.bytes);
            break;
    }
    result.fileExisted = true;
    return result;
}

std::optional<std::string> saveProgress(const ProgressStore& store, const std::string& path) {
    const ProgressLoad onDisk = loadProgress(path);
    if (!onDisk.problem.empty())
        return path + " is unreadable (" + onDisk.problem + ") and is left alone; move it away to keep progress again";
    ProgressStore merged = onDisk.store;
    for (const auto& [key, moves] : store.bestMoves) {
        if (!ProgressStore::isValidRecord(key, moves))
            return std::string("a record in memory is not a level key with a move count");
        merged.recordCompletion(key, moves);
    }
    return writeFileAtomically(path, formatProgress(merged, onDisk.otherLines));
}
