/*
 * Reads and writes the progress file's text and runs a save. parseProgress splits the text into
 * lines, and readRecord tries each one as an endless line, then as a key with a move count; a line
 * neither form accepts is kept verbatim in otherLines. saveProgress, under the lock, loads the
 * file again, merges the store in memory into it, composes text within the limit, clears stale
 * temporaries and replaces the file. composeProgress shrinks in three steps: everything, then
 * records alone, then the selection bestThatFit makes.
 */
#include "progress/ProgressFile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "board/TextLines.h"
#include "progress/AtomicWrite.h"
#include "progress/FileLock.h"
#include "resources/WholeFile.h"

namespace {

constexpr std::string_view hintedField = " hinted";
constexpr std::string_view endlessPrefix = "endless ";

// Decimal digits alone, within Number; none for anything else (from_chars
// alone would take a leading minus sign).
template <class Number>
std::optional<Number> digitsNumber(std::string_view field) {
    // Checking the digits first rejects a minus sign or any other non-digit. A value too large for
    // Number, such as "2147483648" for int, fails through from_chars's out-of-range error.
    if (field.empty() || field.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    Number number = 0;
    const char* const end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// "endless <seed> <boards reached>" into store; false when line is not one.
bool readEndlessRun(std::string_view line, ProgressStore& store) {
    if (line.substr(0, endlessPrefix.size()) != endlessPrefix) return false;
    line.remove_prefix(endlessPrefix.size());
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    const std::optional<std::uint64_t> seed = digitsNumber<std::uint64_t>(line.substr(0, space));
    const std::optional<int> boards = digitsNumber<int>(line.substr(space + 1));
    // A boards count of 0 is refused. "endless 42 7" records seed 42 with 7 boards. "endless 42"
    // has no second space, and "endless 42 7 x" has no plain digits after the seed, so both fail
    // here.
    if (!seed || !boards || *boards < 1) return false;
    store.recordEndlessRun(*seed, *boards);
    return true;
}

// Takes line into store when it is a record; false when it is not.
bool readRecord(std::string_view line, ProgressStore& store) {
    if (readEndlessRun(line, store)) return true;
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    const std::string_view key = line.substr(0, space);
    std::string_view movesField = line.substr(space + 1);
    // Example: in "<key> 12 hinted" the moves field is "12 hinted"; its space is at 2, the rest is
    // exactly " hinted", and the field becomes "12". Any other third field, or a doubled space
    // before hinted, fails the match, and the line goes to otherLines.
    const std::size_t thirdField = movesField.find(' ');
    const bool hinted = thirdField != std::string_view::npos;
    if (hinted) {
        if (movesField.substr(thirdField) != hintedField) return false;
        movesField = movesField.substr(0, thirdField);
    }
    const std::optional<int> moves = digitsNumber<int>(movesField);
    if (!moves || !ProgressStore::isValidRecord(key, *moves)) return false;
    store.recordCompletion(std::string(key), *moves, hinted);
    return true;
}

std::string recordLine(const ProgressStore& store, const std::string& key, int moves) {
    std::string line = key + ' ' + std::to_string(moves);
    if (store.completedOnlyWithHints(key)) line += hintedField;
    return line + '\n';
}

std::string endlessLines(const ProgressStore& store) {
    std::string lines;
    for (const auto& [seed, boards] : store.endlessRuns) {
        lines += std::string(endlessPrefix) + std::to_string(seed) + ' ' + std::to_string(boards) + '\n';
    }
    return lines;
}

std::string formatProgress(const ProgressStore& store, const std::vector<std::string>& otherLines) {
    std::string text(progressFileHeader);
    text += '\n';
    for (const auto& [key, moves] : store.bestMoves) text += recordLine(store, key, moves);
    text += endlessLines(store);
    for (const std::string& line : otherLines) {
        text += line;
        // The reader takes one carriage return before a line feed for part of
        // the line end; a line that ends in one gets another to read back whole.
        if (!line.empty() && line.back() == '\r') text += '\r';
        text += '\n';
    }
    return text;
}

// As many records as fit in maxBytes with the header, the preferred first,
// then by fewest moves; among equals the key order decides.
ProgressStore bestThatFit(const ProgressStore& records, const ProgressStore& preferred, std::size_t maxBytes) {
    std::vector<std::pair<std::string, int>> ranked(records.bestMoves.begin(), records.bestMoves.end());
    // Preferred keys rank before all others whatever their moves, then fewer moves first; the
    // stable sort keeps bestMoves's own order among equals. A preferred key at 90 moves ranks
    // above another game's key at 5.
    std::stable_sort(ranked.begin(), ranked.end(), [&preferred](const auto& left, const auto& right) {
        const bool leftPreferred = preferred.completed(left.first);
        if (leftPreferred != preferred.completed(right.first)) return leftPreferred;
        return left.second < right.second;
    });
    ProgressStore kept;
    // The header line and its line feed: 21 plus 1 bytes.
    std::size_t bytes = progressFileHeader.size() + 1;
    // The runs first, a few bytes each; only a file that holds little else
    // can leave any out, the shortest runs first.
    std::vector<std::pair<std::uint64_t, int>> runs(records.endlessRuns.begin(), records.endlessRuns.end());
    // Most boards reached first, so the cut falls on the shortest runs; equal runs stay in
    // endlessRuns's order.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const auto& left, const auto& right) { return left.second > right.second; });
    for (const auto& [seed, boards] : runs) {
        ProgressStore one;
        one.recordEndlessRun(seed, boards);
        bytes += endlessLines(one).size();
        // The first run that does not fit has its bytes taken back, so the records are measured
        // without it; the runs after it, shorter still, are not tried.
        if (bytes > maxBytes) {
            bytes -= endlessLines(one).size();
            break;
        }
        kept.recordEndlessRun(seed, boards);
    }
    for (const auto& [key, moves] : ranked) {
        // Measured against records, where the key's hinted mark is already known, since kept gets
        // that mark only in the lines below.
        bytes += recordLine(records, key, moves).size();
        // The first record that does not fit ends the selection; a shorter one after it is not
        // tried. With maxBytes 60, a one-digit record line is 16 + 1 + 1 + 1 = 19 bytes, so after
        // the header's 22 two such lines make exactly 60, and a third is left out.
        if (bytes > maxBytes) break;
        kept.bestMoves.emplace(key, moves);
        if (records.completedOnlyWithHints(key)) kept.hintedOnly.insert(key);
    }
    return kept;
}

std::string trimmedMessage(const std::string& path, const ComposedProgress& composed) {
    std::string message = path + " would pass " + std::to_string(maxProgressFileBytes) + " bytes; left out: ";
    if (composed.linesLeftOut > 0) message += std::to_string(composed.linesLeftOut) + " line(s) that are not records";
    if (composed.linesLeftOut > 0 && composed.recordsLeftOut > 0) message += " and ";
    if (composed.recordsLeftOut > 0)
        message += std::to_string(composed.recordsLeftOut) + " record(s) with the most moves";
    if (composed.endlessRunsLeftOut > 0)
        message += " and " + std::to_string(composed.endlessRunsLeftOut) + " endless run(s), the shortest";
    return message;
}

}  // namespace

ComposedProgress composeProgress(const ProgressStore& records, const std::vector<std::string>& otherLines,
                                 const ProgressStore& preferred, std::size_t maxBytes) {
    ComposedProgress result;
    result.text = formatProgress(records, otherLines);
    if (result.text.size() <= maxBytes) return result;
    // When everything does not fit, every line that is not a record goes at once, none kept in
    // part; records are cut only if the text still passes maxBytes.
    result.linesLeftOut = otherLines.size();
    result.text = formatProgress(records, {});
    if (result.text.size() <= maxBytes) return result;
    const ProgressStore kept = bestThatFit(records, preferred, maxBytes);
    result.recordsLeftOut = records.bestMoves.size() - kept.bestMoves.size();
    result.endlessRunsLeftOut = records.endlessRuns.size() - kept.endlessRuns.size();
    result.text = formatProgress(kept, {});
    return result;
}

ProgressLoad parseProgress(std::string_view text) {
    ProgressLoad result;
    // Empty text is a file with no records and no problem. Any other text must start with the
    // header exactly, or nothing of it is read.
    if (text.empty()) return result;
    const std::vector<std::string> lines = splitTextLines(text);
    if (lines.front() != progressFileHeader) {
        result.problem = "its first line is not \"" + std::string(progressFileHeader) + "\"";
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
        // Only a missing file leaves fileExisted false. Every other outcome, unusable ones
        // included, sets it below, so a caller can tell a first run from a file it must leave
        // alone.
        case WholeFile::Outcome::Missing:
            return result;
        case WholeFile::Outcome::Read:
            result = parseProgress(file.bytes);
            break;
        // Unreadable, or there but refused (not a regular file, larger than
        // the limit): unusable, so left alone.
        case WholeFile::Outcome::Unreadable:
        case WholeFile::Outcome::Refused:
            result.problem = file.reason;
            break;
    }
    result.fileExisted = true;
    return result;
}

ProgressSave saveProgress(const ProgressStore& store, const std::string& path, const SaveTiming& timing) {
    using Outcome = ProgressSave::Outcome;
    // Every record in memory is checked before the disk is touched, so one invalid record means
    // nothing is written.
    for (const auto& [key, moves] : store.bestMoves) {
        if (!ProgressStore::isValidRecord(key, moves))
            return {Outcome::Failed, "a record in memory is not a level key with a move count"};
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code folderError;
    // A path with no folder part leaves folder empty and uses the current directory;
    // create_directories reports its error through folderError.
    if (!folder.empty()) std::filesystem::create_directories(folder, folderError);
    if (folderError) return {Outcome::Failed, "cannot create folder " + folder.string() + ": " + folderError.message()};

    // The lock lives until the function returns, so it covers the read, the merge and the rename
    // together; a save that overlaps another waits up to lockWait, then reports Locked.
    const FileLock lock(path + ".lock", timing.lockWait);
    if (lock.state() == FileLock::State::Busy) return {Outcome::Locked, lock.problem()};
    if (lock.state() != FileLock::State::Held) return {Outcome::Failed, lock.problem()};
    // Read under the lock, so that a save another game finished just before is merged rather than
    // overwritten.
    const ProgressLoad onDisk = loadProgress(path);
    if (!onDisk.problem.empty()) {
        return {Outcome::Unusable, path + " is unreadable (" + onDisk.problem +
                                       ") and is left alone; move it away to keep progress again"};
    }
    // The disk's records come first, and the game's are added through recordCompletion and
    // recordEndlessRun, which combine a key or seed found in both.
    ProgressStore merged = onDisk.store;
    for (const auto& [key, moves] : store.bestMoves)
        merged.recordCompletion(key, moves, store.completedOnlyWithHints(key));
    for (const auto& [seed, boards] : store.endlessRuns) merged.recordEndlessRun(seed, boards);
    // With store as preferred, the saving game's own records are the last to be left out.
    const ComposedProgress composed = composeProgress(merged, onDisk.otherLines, store);
    // Cleared only here, with the lock held, since no other write to path may then be under way.
    removeStaleTemporaries(path);
    const auto hold = [&timing] { std::this_thread::sleep_for(timing.holdBeforeRename); };
    if (const std::optional<std::string> failure = writeFileAtomically(path, composed.text, hold))
        return {Outcome::Failed, *failure};
    if (composed.linesLeftOut == 0 && composed.recordsLeftOut == 0) return {};
    return {Outcome::Trimmed, trimmedMessage(path, composed)};
}
