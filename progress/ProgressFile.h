#pragma once
// The progress file: plain text, one line per completed board after a
// header line, each line ended by a line feed:
//
//   tumbleford-progress 1
//   <key> <best moves>
//   <key> <best moves> hinted
//   ...
//
// <key> is the levelKey() of the board's level file, 16 lower-case hex
// digits; <best moves> is the fewest moves the board took, in decimal
// digits alone (no sign), 0 to 2147483647; one space between fields. The
// word hinted marks a board only ever completed with hints; a board once
// completed without them has no third field, as in the files of versions
// that knew no hints. Records are written in key order. After them come
// the best endless runs, in seed order, one line each:
//
//   endless <seed> <boards reached>
//
// <seed> from 0 to 2^64 - 1 and <boards reached> from 1 to 2147483647, in
// decimal digits alone. Versions that knew no endless runs keep these lines
// as lines that are not records.
//
// Reading: a file that does not exist is a first run. A file that cannot be
// read, is larger than maxProgressFileBytes or does not begin with the
// header line exactly is unusable as a whole: nothing of it is taken, and
// saving leaves it alone, since it may hold records this game cannot see
// (a newer format among them). An empty file holds no records, and nothing
// to lose. Within a usable file, a line that is not a record is skipped and
// counted; of two records for one key the smaller best counts, and the
// board counts as completed without hints when either record says so; of
// two endless lines for one seed, the larger. A carriage
// return before a line feed is not part of the line.
//
// Saving reads the file again and keeps the better of each record (and
// endless line) in it and in memory, so that two games running at once do not undo each other. It
// holds a lock (progress/FileLock.h) on <file>.lock beside the file from the
// read to the rename, so that their saves take turns, and clears away the
// temporary files of a save that was killed halfway before it writes. The
// lines that were skipped are written back as they were read, in their
// order, after the records: they may be a note of the player's or a record
// a later version writes differently. The file is replaced atomically
// (progress/AtomicWrite.h).
//
// A save never writes what the reader would refuse: when the text would pass
// maxProgressFileBytes, the lines that are not records are left out, and if
// that is not enough, so are records: those of the saving game last, of the
// others those with the most moves first. The endless lines, a few bytes
// for each seed a player tried, go in before any record: only a file of
// little else could pass the limit with them, and then the shortest runs
// are left out first.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "progress/ProgressStore.h"

// The first line, without its line feed.
constexpr std::string_view progressFileHeader = "tumbleford-progress 1";

// Room for some 37,000 records: far more than a player collects, far less
// than a start-up should hold in memory for a file that is not ours.
constexpr std::size_t maxProgressFileBytes = 1 << 20;

struct ProgressLoad {
    ProgressStore store;
    bool fileExisted = false;
    // The lines that are not records, in the file's order.
    std::vector<std::string> otherLines;
    // Why the file as a whole was not used, without the path; empty when fine.
    std::string problem;
};

// The content of a file known to exist; fileExisted is left to the caller.
ProgressLoad parseProgress(std::string_view text);
ProgressLoad loadProgress(const std::string& path);

struct ComposedProgress {
    std::string text;
    std::size_t linesLeftOut = 0;
    std::size_t recordsLeftOut = 0;
    std::size_t endlessRunsLeftOut = 0;
};

// The text a save writes: the header, records in key order, then otherLines,
// within maxBytes by the rule above, preferred holding the saving game's
// records. maxBytes must hold the header line and its line feed.
ComposedProgress composeProgress(const ProgressStore& records, const std::vector<std::string>& otherLines,
                                 const ProgressStore& preferred, std::size_t maxBytes = maxProgressFileBytes);

struct ProgressSave {
    enum class Outcome {
        Saved,
        // Saved within the size limit by leaving something out.
        Trimmed,
        // Another game's save held the lock past the wait: nothing written.
        Locked,
        // The file is unusable as a whole and was left alone.
        Unusable,
        // Nothing written: the folder, the lock or the file could not be made
        // or written.
        Failed,
    };
    Outcome outcome = Outcome::Saved;
    // One line naming the path; empty when Saved.
    std::string message;

    // Whether every record of the saving game is now in the file.
    bool saved() const { return outcome == Outcome::Saved || outcome == Outcome::Trimmed; }
};

struct SaveTiming {
    // How long a save waits for another game's save to end.
    std::chrono::milliseconds lockWait{2000};
    // For tests only: how long a save holds the lock between writing its
    // temporary file and renaming it, so that a test can make two games'
    // saves overlap or kill a game halfway through one.
    std::chrono::milliseconds holdBeforeRename{0};
};

ProgressSave saveProgress(const ProgressStore& store, const std::string& path, const SaveTiming& timing = {});
