#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "progress/ProgressFile.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Records = std::map<std::string, int>;

const std::string header = "tumbleford-progress 1\n";
const std::string boardA = "0123456789abcdef";
const std::string boardB = "fedcba9876543210";
const std::string boardC = "00000000000000ff";
const std::string boardD = "a0a0a0a0a0a0a0a0";

using Outcome = ProgressSave::Outcome;

testing::AssertionResult hasOutcome(const ProgressSave& save, Outcome expected) {
    if (save.outcome == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "outcome " << static_cast<int>(save.outcome) << ": " << save.message;
}

ProgressStore storeOf(const Records& records) {
    ProgressStore store;
    for (const auto& [key, moves] : records) store.recordCompletion(key, moves);
    return store;
}

// What a folder holds, so a test can see that a failed save left no temporary file.
std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A folder a save has been at: the file and the lock the saves share, which stays.
const std::vector<std::string> savedFolder = {"progress", "progress.lock"};

TEST(ProgressFile, RoundTripInTheDocumentedFormat) {
    const TempDir dir;
    const std::string path = dir.file("data/tumbleford/progress");
    const Records records = {{boardB, INT_MAX}, {boardA, 17}, {boardC, 0}};
    ASSERT_TRUE(hasOutcome(saveProgress(storeOf(records), path), Outcome::Saved));

    EXPECT_EQ(readFileBytes(path), header + boardC + " 0\n" + boardA + " 17\n" + boardB + " 2147483647\n");
    const ProgressLoad load = loadProgress(path);
    EXPECT_EQ(load.store.bestMoves, records);
    EXPECT_TRUE(load.fileExisted);
    EXPECT_TRUE(load.otherLines.empty());
    EXPECT_EQ(load.problem, "");
    EXPECT_EQ(entries(dir.file("data/tumbleford")), savedFolder);
}

TEST(ProgressFile, AMissingFileIsAFirstRun) {
    const TempDir dir;
    const std::string blocker = dir.write("blocker", "not a folder");
    for (const std::string& path : {dir.file("progress"), blocker + "/progress"}) {
        const ProgressLoad load = loadProgress(path);
        EXPECT_FALSE(load.fileExisted) << path;
        EXPECT_TRUE(load.store.bestMoves.empty()) << path;
        EXPECT_EQ(load.problem, "") << path;
    }
}

// Each line sits between two good records: it alone is skipped, kept as it
// was read, and reading goes on past it.
TEST(ProgressFile, LinesThatAreNotRecordsAreSkippedAndCounted) {
    const std::string lines[] = {
        boardB,
        boardB + " ",
        boardB + "  5",
        boardB + "\t5",
        " " + boardB + " 5",
        boardB + " 5 6",
        boardB + " 5 ",
        "FEDCBA9876543210 5",
        "fedcba987654321 5",
        "fedcba98765432100 5",
        "fedcba987654321g 5",
        boardB + " -5",
        boardB + " -0",
        boardB + " +5",
        boardB + " 5x",
        boardB + " 1e3",
        boardB + " 2147483648",
        boardB + " 99999999999999999999999",
        boardB + std::string(" 5\0", 3),
        std::string("\0\xff\xfe\x01", 4),
        "",
        "tumbleford-progress 1",
        std::string(200000, 'a'),
        boardB + " " + std::string(200000, '7'),
    };
    const TempDir dir;
    for (const std::string& line : lines) {
        SCOPED_TRACE('"' + line.substr(0, 40) + '"');
        const std::string path = dir.write("progress", header + boardA + " 12\n" + line + "\n" + boardC + " 3\n");
        const ProgressLoad load = loadProgress(path);
        EXPECT_EQ(load.store.bestMoves, (Records{{boardA, 12}, {boardC, 3}}));
        EXPECT_EQ(load.otherLines, std::vector<std::string>{line});
        EXPECT_EQ(load.problem, "");
    }
}

TEST(ProgressFile, WholeFilesKeptOrRefused) {
    struct Case {
        const char* name;
        std::string text;
        Records kept;
        std::size_t skipped;
        bool usable;
    };
    const std::string fill = std::string(maxProgressFileBytes - header.size() - 1, 'x') + "\n";
    const Case cases[] = {
        {"empty", "", {}, 0, true},
        {"header alone", header, {}, 0, true},
        {"no final line feed", header + boardA + " 12", {{boardA, 12}}, 0, true},
        {"carriage returns", "tumbleford-progress 1\r\n" + boardA + " 12\r\n", {{boardA, 12}}, 0, true},
        {"leading zeros", header + boardA + " 007\n", {{boardA, 7}}, 0, true},
        {"duplicates keep the smaller",
         header + boardA + " 9\n" + boardA + " 4\n" + boardA + " 7\n",
         {{boardA, 4}},
         0,
         true},
        {"exactly the size limit", header + fill, {}, 1, true},
        {"one byte over the size limit", header + fill + "x", {}, 0, false},
        {"a later version", "tumbleford-progress 2\n" + boardA + " 12\n", {}, 0, false},
        {"header with a trailing blank", "tumbleford-progress 1 \n" + boardA + " 12\n", {}, 0, false},
        {"blank line before the header", "\n" + header + boardA + " 12\n", {}, 0, false},
        {"records without a header", boardA + " 12\n", {}, 0, false},
        {"binary junk",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\xff\n",
                     13) +
             header,
         {},
         0,
         false},
    };
    const TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressLoad load = loadProgress(dir.write("progress", c.text));
        EXPECT_TRUE(load.fileExisted);
        EXPECT_EQ(load.store.bestMoves, c.kept);
        EXPECT_EQ(load.otherLines.size(), c.skipped);
        EXPECT_EQ(load.problem.empty(), c.usable) << load.problem;
    }
}

TEST(ProgressFile, AFileThatCannotBeReadIsReportedNotFatal) {
    const TempDir dir;
    fs::create_directories(dir.file("progress"));
    const ProgressLoad load = loadProgress(dir.file("progress"));
    EXPECT_TRUE(load.fileExisted);
    EXPECT_TRUE(load.store.bestMoves.empty());
    EXPECT_EQ(load.problem, "a directory, not a regular file");
}

// A board completed only with hints is marked so; files written before
// hints existed read as before, and a save merging two records counts the
// board unaided when either side completed it so.
TEST(ProgressFile, HintedRecordsReadAndMerge) {
    using Keys = std::set<std::string>;
    struct ReadCase {
        const char* name;
        std::string lines;
        Records kept;
        Keys hintedOnly;
        std::size_t skipped;
    };
    const ReadCase reads[] = {
        {"a line without hints", boardA + " 12\n", {{boardA, 12}}, {}, 0},
        {"a hinted line", boardA + " 12 hinted\n", {{boardA, 12}}, {boardA}, 0},
        {"hinted then unaided", boardA + " 9 hinted\n" + boardA + " 12\n", {{boardA, 9}}, {}, 0},
        {"unaided then hinted", boardA + " 12\n" + boardA + " 9 hinted\n", {{boardA, 9}}, {}, 0},
        {"both hinted", boardA + " 12 hinted\n" + boardA + " 9 hinted\n", {{boardA, 9}}, {boardA}, 0},
        {"malformed third fields",
         boardA + " 12 helped\n" + boardA + " 12 hinted \n" + boardA + " 12  hinted\n" + boardA + " 12 HINTED\n" +
             boardA + " hinted\n" + boardA + " 12 hinted x\n" + boardA + " -1 hinted\n",
         {},
         {},
         7},
    };
    const TempDir dir;
    for (const ReadCase& c : reads) {
        SCOPED_TRACE(c.name);
        const ProgressLoad load = loadProgress(dir.write("progress", header + c.lines));
        EXPECT_EQ(load.store.bestMoves, c.kept);
        EXPECT_EQ(load.store.hintedOnly, c.hintedOnly);
        EXPECT_EQ(load.otherLines.size(), c.skipped);
    }

    struct SaveCase {
        const char* name;
        std::string onDisk;
        int moves;
        bool withHints;
        std::string written;
    };
    const SaveCase saves[] = {
        {"a first completion with hints", "", 12, true, boardA + " 12 hinted\n"},
        {"unaided in memory over hinted on disk", boardA + " 9 hinted\n", 12, false, boardA + " 9\n"},
        {"hinted in memory over unaided on disk", boardA + " 12\n", 9, true, boardA + " 9\n"},
        {"hinted on both sides", boardA + " 12 hinted\n", 9, true, boardA + " 9 hinted\n"},
    };
    for (const SaveCase& c : saves) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write(c.name, header + c.onDisk);
        ProgressStore store;
        store.recordCompletion(boardA, c.moves, c.withHints);
        ASSERT_TRUE(hasOutcome(saveProgress(store, path), Outcome::Saved));
        EXPECT_EQ(readFileBytes(path), header + c.written);
    }
}

// The best endless run of each seed: read with the larger of two lines
// winning, merged by the larger on saving, written after the board records
// in seed order, and kept when the file must be trimmed.
TEST(ProgressFile, EndlessRunsReadMergeAndStay) {
    using Runs = std::map<std::uint64_t, int>;
    const TempDir dir;
    const std::string malformed[] = {
        "endless 7",
        "endless 7 0",
        "endless -1 3",
        "endless 7 2 x",
        "endless  7 2",
        "Endless 7 2",
        "endless 7 +2",
        "endless 18446744073709551616 2",
        "endless 7 2147483648",
        "endless x 2",
        "endless 7 2 ",
    };
    std::string lines;
    for (const std::string& line : malformed) lines += line + "\n";
    const ProgressLoad load =
        loadProgress(dir.write("read", header + "endless 7 2\n" + boardA + " 4\n" + lines +
                                           "endless 7 5\nendless 7 3\n" + "endless 18446744073709551615 1\n"));
    EXPECT_EQ(load.store.endlessRuns, (Runs{{7, 5}, {UINT64_MAX, 1}}));
    EXPECT_EQ(load.store.bestMoves, (Records{{boardA, 4}}));
    EXPECT_EQ(load.otherLines, std::vector<std::string>(std::begin(malformed), std::end(malformed)));

    const std::string path = dir.write("merged", header + "endless 9 1\nendless 7 5\n" + boardA + " 4\n");
    ProgressStore store = storeOf({{boardB, 6}});
    store.recordEndlessRun(7, 3);
    store.recordEndlessRun(8, 2);
    store.recordEndlessRun(9, 4);
    ASSERT_TRUE(hasOutcome(saveProgress(store, path), Outcome::Saved));
    EXPECT_EQ(readFileBytes(path), header + boardA + " 4\n" + boardB + " 6\nendless 7 5\nendless 8 2\nendless 9 4\n");

    // Room for the header, one record and the endless line: the other
    // game's record goes, the run stays.
    ProgressStore records = storeOf({{boardA, 1}, {boardB, 2}});
    records.recordEndlessRun(7, 3);
    const std::string kept = header + boardB + " 2\nendless 7 3\n";
    const ComposedProgress composed = composeProgress(records, {"a note"}, storeOf({{boardB, 2}}), kept.size());
    EXPECT_EQ(composed.text, kept);
    EXPECT_EQ(composed.recordsLeftOut, 1u);
    EXPECT_EQ(composed.linesLeftOut, 1u);
}

// A file of endless lines alone can pass the limit too (the fuzzer found
// one): what is written still fits, with the longest runs kept.
TEST(ProgressFile, EndlessRunsThatWouldPassTheLimitLeaveTheShortestOut) {
    ProgressStore runs;
    runs.recordEndlessRun(7, 3);
    runs.recordEndlessRun(8, 9);
    runs.recordEndlessRun(9, 1);
    runs.recordEndlessRun(10, 5);
    const std::string longestTwo = header + "endless 8 9\nendless 10 5\n";
    for (const std::size_t limit : {longestTwo.size(), longestTwo.size() + 5}) {
        const ComposedProgress composed = composeProgress(runs, {}, ProgressStore{}, limit);
        EXPECT_LE(composed.text.size(), limit);
        EXPECT_EQ(composed.text, longestTwo) << limit;
        EXPECT_EQ(composed.endlessRunsLeftOut, 2u);
    }
    const ComposedProgress none = composeProgress(runs, {}, ProgressStore{}, header.size());
    EXPECT_EQ(none.text, header);
    EXPECT_EQ(none.endlessRunsLeftOut, 4u);
}

// Two games running at once each save what they saw; neither may undo the other.
TEST(ProgressFile, SavingKeepsTheBetterOfEveryRecordAlreadyOnDisk) {
    const TempDir dir;
    const std::string path = dir.file("progress");
    ASSERT_TRUE(hasOutcome(saveProgress(storeOf({{boardA, 5}, {boardB, 4}, {boardC, 9}}), path), Outcome::Saved));
    ASSERT_TRUE(hasOutcome(saveProgress(storeOf({{boardB, 7}, {boardC, 3}, {boardD, 1}}), path), Outcome::Saved));
    EXPECT_EQ(loadProgress(path).store.bestMoves, (Records{{boardA, 5}, {boardB, 4}, {boardC, 3}, {boardD, 1}}));
}

// Lines that are not records may be a player's note or a later version's
// record: a save writes them back as the reader saw them, after the records,
// and the reader skips them again. A second save must not repeat them.
TEST(ProgressFile, SavingKeepsLinesThatAreNotRecords) {
    const std::vector<std::string> others = {
        "# finished board 3 on the train",
        "",
        boardB + " -5",
        "ends in a carriage return\r",
        std::string("nul\0inside", 11),
        "tumbleford-progress 1",
    };
    const std::string onDisk = header + others[0] + "\n" + boardC + " 9\n" + others[1] + "\n" + others[2] + "\r\n" +
                               boardA + " 4\n" + others[3] + "\r\n" + others[4] + "\n" + others[5];
    const std::string expected = header + boardC + " 8\n" + boardA + " 4\n" + boardD + " 2\n" + others[0] + "\n\n" +
                                 others[2] + "\n" + others[3] + "\r\n" + others[4] + "\n" + others[5] + "\n";
    const TempDir dir;
    const std::string path = dir.write("progress", onDisk);
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE("save " + std::to_string(save));
        ASSERT_TRUE(hasOutcome(saveProgress(storeOf({{boardC, 8}, {boardD, 2}}), path), Outcome::Saved));
        EXPECT_EQ(readFileBytes(path), expected);
        const ProgressLoad load = loadProgress(path);
        EXPECT_EQ(load.store.bestMoves, (Records{{boardA, 4}, {boardC, 8}, {boardD, 2}}));
        EXPECT_EQ(load.otherLines, others);
    }
}

// Distinct level keys, numbered.
std::string numberedKey(std::size_t number) {
    char key[17];
    std::snprintf(key, sizeof key, "%016zx", number);
    return key;
}

// The file must stay one the reader takes, and what the saving game holds
// must be in it whatever else goes: first the lines that are not records,
// then the records of other games with the most moves.
TEST(ProgressFile, SavingStaysWithinTheSizeTheReaderTakes) {
    const std::size_t recordBytes = numberedKey(0).size() + sizeof " 1000000\n" - 1;
    const std::string note = "a note of the player's\n";
    // Other games' records, the first with the fewest moves, and a note, filling the file.
    const std::size_t diskRecords = (maxProgressFileBytes - header.size() - note.size()) / recordBytes;
    std::string fullOfRecords = header;
    for (std::size_t number = 0; number < diskRecords; ++number)
        fullOfRecords += numberedKey(number) + " " + std::to_string(1000000 + number) + "\n";
    fullOfRecords += note;
    // Leaves room for exactly one more record of recordBytes.
    const std::string fill(maxProgressFileBytes - header.size() - 2 * recordBytes - 1, 'n');

    struct Case {
        const char* name;
        std::string onDisk;
        Records inMemory;
        Outcome outcome;
        std::size_t linesKept;
        std::size_t recordsLeftOut;
    };
    const Records ownWorst = {{numberedKey(diskRecords), 9999999}, {numberedKey(diskRecords + 1), 9999998}};
    const Case cases[] = {
        {"a new record fills the file to the byte",
         header + boardA + " 1000000\n" + fill + "\n",
         {{boardB, 1000000}},
         Outcome::Saved,
         1,
         0},
        {"a line that is not a record makes room",
         header + boardA + " 1000000\n" + fill + "\n",
         {{boardB, 1000000}, {boardC, 1000000}},
         Outcome::Trimmed,
         0,
         0},
        {"the worst record of other games makes room, never the game's own", fullOfRecords, ownWorst, Outcome::Trimmed,
         0, 1},
    };
    const TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write("progress", c.onDisk);
        const ProgressLoad before = loadProgress(path);
        ASSERT_EQ(before.problem, "");
        const ProgressSave save = saveProgress(storeOf(c.inMemory), path);
        EXPECT_TRUE(hasOutcome(save, c.outcome));
        if (c.outcome == Outcome::Trimmed) {
            EXPECT_NE(save.message.find(path), std::string::npos) << save.message;
        }

        const std::string written = readFileBytes(path);
        EXPECT_LE(written.size(), maxProgressFileBytes);
        const ProgressLoad after = loadProgress(path);
        EXPECT_EQ(after.problem, "");
        EXPECT_EQ(after.otherLines.size(), c.linesKept);
        for (const auto& [key, moves] : c.inMemory) EXPECT_EQ(after.store.best(key), moves) << key;
        EXPECT_EQ(after.store.bestMoves.size(), before.store.bestMoves.size() + c.inMemory.size() - c.recordsLeftOut);
        // Those left out had more moves than any other game's record kept.
        int mostKept = 0;
        int fewestLeftOut = INT_MAX;
        for (const auto& [key, moves] : before.store.bestMoves) {
            if (after.store.completed(key)) {
                mostKept = std::max(mostKept, moves);
            } else {
                fewestLeftOut = std::min(fewestLeftOut, moves);
            }
        }
        EXPECT_LT(mostKept, fewestLeftOut);
    }
}

// A progress file may be a link, into a synced folder say: the link must
// stay, and the file at the end of its chain gets the records, replaced in
// its own folder. Link texts starting with a slash are under the test's folder.
TEST(ProgressFile, SavingWritesThroughSymbolicLinks) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // where, what it says
        bool targetExists;
        std::string target;  // empty: nothing to write to, and nothing may change
    };
    const Case cases[] = {
        {"a link into another folder", {{"home/progress", "../sync/progress"}}, true, "sync/progress"},
        {"a chain of links, absolute and relative",
         {{"home/progress", "/home/hop"}, {"home/hop", "../sync/hop"}, {"sync/hop", "kept"}},
         true,
         "sync/kept"},
        {"a dangling link", {{"home/progress", "../sync/new"}}, false, "sync/new"},
        // The reader cannot open it either: unusable, and left alone.
        {"a loop of links", {{"home/progress", "hop"}, {"home/hop", "progress"}}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        fs::create_directories(dir.file("home"));
        fs::create_directories(dir.file("sync"));
        for (const auto& [where, text] : c.links)
            fs::create_symlink(text.front() == '/' ? dir.path() + text : text, dir.file(where));
        if (c.targetExists) dir.write(c.target, header + boardA + " 5\n");

        const ProgressSave save = saveProgress(storeOf({{boardB, 7}}), dir.file("home/progress"));
        for (const auto& [where, text] : c.links) {
            ASSERT_TRUE(fs::is_symlink(dir.file(where))) << where;
            EXPECT_EQ(fs::read_symlink(dir.file(where)).string(), text.front() == '/' ? dir.path() + text : text);
        }
        std::vector<std::string> linksInSync;
        for (const auto& link : c.links) {
            if (link.first.rfind("sync/", 0) == 0) linksInSync.push_back(link.first.substr(5));
        }
        if (c.target.empty()) {
            EXPECT_TRUE(hasOutcome(save, Outcome::Unusable));
            EXPECT_EQ(entries(dir.file("sync")), linksInSync);
            continue;
        }
        EXPECT_TRUE(hasOutcome(save, Outcome::Saved));
        const Records expected = c.targetExists ? Records{{boardA, 5}, {boardB, 7}} : Records{{boardB, 7}};
        EXPECT_EQ(loadProgress(dir.file(c.target)).store.bestMoves, expected);
        std::vector<std::string> inSync = linksInSync;
        inSync.push_back(c.target.substr(5));
        std::sort(inSync.begin(), inSync.end());
        EXPECT_EQ(entries(dir.file("sync")), inSync);
    }
}

// A player who made the file readable to others keeps it so; a new file
// is the player's alone.
TEST(ProgressFile, SavingKeepsTheModeOfTheFileItReplaces) {
    struct Case {
        const char* name;
        std::optional<mode_t> before;  // none: no file yet
        bool throughLink;
        mode_t after;
    };
    const Case cases[] = {
        {"a file readable by all", 0644, false, 0644}, {"a file readable by the group", 0640, false, 0640},
        {"a read-only file", 0444, false, 0444},       {"a new file", std::nullopt, false, 0600},
        {"a link's target", 0644, true, 0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const std::string file = dir.file("progress-file");
        if (c.before) {
            dir.write("progress-file", header + boardA + " 5\n");
            ASSERT_EQ(::chmod(file.c_str(), *c.before), 0);
        }
        std::string path = file;
        if (c.throughLink) {
            path = dir.file("progress");
            fs::create_symlink("progress-file", path);
        }
        ASSERT_TRUE(hasOutcome(saveProgress(storeOf({{boardB, 7}}), path), Outcome::Saved));
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.after);
        EXPECT_EQ(fs::is_symlink(path), c.throughLink);
    }
}

// A save killed before its rename leaves its temporary file behind, and a
// player's own files may look much like one.
TEST(ProgressFile, SavingClearsAwayTheTemporariesOfKilledSaves) {
    struct Case {
        const char* name;
        std::string link;  // what home/progress says, if it is a link
        std::vector<std::string> stale, kept;
    };
    const Case cases[] = {
        {"beside the file",
         "",
         {"home/progress.tmp-a1B2c3", "home/progress.tmp-XXXXXX"},
         {"home/progress.tmp-notes", "home/progress.tmp-", "home/other.tmp-a1B2c3", "home/progress.tmp-a1B2c3.bak"}},
        {"beside a link's target", "../sync/kept", {"sync/kept.tmp-Zz9_0q"}, {"sync/progress.tmp-a1B2c3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const std::string path = dir.file("home/progress");
        if (c.link.empty()) {
            dir.write("home/progress", header + boardA + " 5\n");
        } else {
            dir.write("sync/kept", header + boardA + " 5\n");
            fs::create_directories(dir.file("home"));
            fs::create_symlink(c.link, path);
        }
        for (const std::string& name : c.stale) dir.write(name, header + boardB + " 1\n");
        for (const std::string& name : c.kept) dir.write(name, "the player's");

        ASSERT_TRUE(hasOutcome(saveProgress(storeOf({{boardC, 3}}), path), Outcome::Saved));
        for (const std::string& name : c.stale) EXPECT_FALSE(fs::exists(dir.file(name))) << name;
        for (const std::string& name : c.kept) EXPECT_EQ(readFileBytes(dir.file(name)), "the player's") << name;
        EXPECT_EQ(loadProgress(path).store.bestMoves, (Records{{boardA, 5}, {boardC, 3}}));
    }
}

// The temporary file of a save in progress, once one is there.
std::optional<std::string> temporaryIn(const std::string& folder) {
    for (const std::string& name : entries(folder)) {
        if (name.rfind("progress.tmp-", 0) == 0) return name;
    }
    return std::nullopt;
}

// A game killed halfway through a save holds no lock any more; the next save
// goes ahead at once and clears the killed one's temporary away.
TEST(ProgressFile, ASaveKilledHalfwayCostsTheNextSaveNothing) {
    const TempDir dir;
    const std::string old = header + boardA + " 12\n";
    const std::string path = dir.write("progress", old);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveTiming stalled;
        stalled.holdBeforeRename = std::chrono::seconds(60);
        saveProgress(storeOf({{boardB, 4}}), path, stalled);
        ::_exit(0);
    }
    std::optional<std::string> left;
    for (int tries = 0; tries < 3000 && !left; ++tries) {
        left = temporaryIn(dir.path());
        if (!left) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(left) << "the stalled save wrote no temporary file";
    EXPECT_EQ(readFileBytes(path), old);

    SaveTiming brief;
    brief.lockWait = std::chrono::milliseconds(100);
    EXPECT_TRUE(hasOutcome(saveProgress(storeOf({{boardC, 3}}), path, brief), Outcome::Saved));
    EXPECT_EQ(entries(dir.path()), savedFolder);
    EXPECT_EQ(loadProgress(path).store.bestMoves, (Records{{boardA, 12}, {boardC, 3}}));
}

// Whatever holds the lock or stands at its path, a save comes back within
// its wait, writes nothing and says why.
TEST(ProgressFile, ASaveThatCannotTakeTheLockWritesNothing) {
    struct Case {
        const char* name;
        // Occupies the lock's path; returns a descriptor to close afterwards, or -1.
        std::function<int(const std::string& lock)> occupy;
        Outcome outcome;
    };
    const Case cases[] = {
        {"another game holds the lock",
         [](const std::string& lock) {
             // Another open file description, as another process would have.
             const int descriptor = ::open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
             return ::flock(descriptor, LOCK_EX) == 0 ? descriptor : -1;
         },
         Outcome::Locked},
        {"a FIFO at the lock's path", [](const std::string& lock) { return ::mkfifo(lock.c_str(), 0600) - 1; },
         Outcome::Failed},
        {"a folder at the lock's path", [](const std::string& lock) { return ::mkdir(lock.c_str(), 0700) - 1; },
         Outcome::Failed},
        {"a link at the lock's path", [](const std::string& lock) { return ::symlink("elsewhere", lock.c_str()) - 1; },
         Outcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const std::string old = header + boardA + " 12\n";
        const std::string path = dir.write("progress", old);
        dir.write("elsewhere", "not a lock");
        const int descriptor = c.occupy(path + ".lock");
        if (c.outcome == Outcome::Locked) {
            ASSERT_GE(descriptor, 0);
        }
        SaveTiming brief;
        brief.lockWait = std::chrono::milliseconds(50);
        const ProgressSave save = saveProgress(storeOf({{boardB, 4}}), path, brief);
        if (descriptor >= 0) ::close(descriptor);

        EXPECT_TRUE(hasOutcome(save, c.outcome));
        EXPECT_NE(save.message.find(path + ".lock"), std::string::npos) << save.message;
        EXPECT_EQ(readFileBytes(path), old);
        EXPECT_EQ(readFileBytes(dir.file("elsewhere")), "not a lock");
        EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"elsewhere", "progress", "progress.lock"}));
    }
}

// Games completing boards at the same moment each read, merge and replace
// the file; taking turns, none undoes another's record. Each save holds its
// turn a little while, as a slow disk would, so that saves not taking turns
// would overlap.
TEST(ProgressFile, GamesSavingAtOnceLoseNoRecord) {
    constexpr std::size_t games = 6;
    constexpr std::size_t rounds = 8;
    const TempDir dir;
    const std::string path = dir.file("home/progress");
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (std::size_t game = 0; game < games; ++game) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(gate[1]);
            char ignored;
            // Returns at end of file, when the test closes its end: all at once.
            while (::read(gate[0], &ignored, 1) > 0) {
            }
            SaveTiming slow;
            slow.lockWait = std::chrono::seconds(60);
            slow.holdBeforeRename = std::chrono::milliseconds(2);
            bool allSaved = true;
            for (std::size_t round = 0; round < rounds; ++round) {
                const ProgressStore one = storeOf({{numberedKey(round * games + game), static_cast<int>(round)}});
                allSaved = saveProgress(one, path, slow).saved() && allSaved;
            }
            ::_exit(allSaved ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a game's save failed";
    }
    const ProgressLoad load = loadProgress(path);
    std::size_t missing = 0;
    for (std::size_t record = 0; record < games * rounds; ++record) {
        if (!load.store.completed(numberedKey(record))) ++missing;
    }
    EXPECT_EQ(missing, 0u) << "of " << games * rounds << " records";
    EXPECT_EQ(load.store.bestMoves.size(), games * rounds);
    EXPECT_EQ(entries(dir.file("home")), savedFolder);
}

// A file this game cannot read may hold records it cannot see; saving
// must not replace it, and says so.
TEST(ProgressFile, SavingLeavesAnUnusableFileAsItIs) {
    const std::string contents[] = {
        "tumbleford-progress 2\n" + boardA + " 12\n",
        std::string("\0\0\0\x01junk", 8),
    };
    const TempDir dir;
    for (const std::string& content : contents) {
        const std::string path = dir.write("progress", content);
        const ProgressSave save = saveProgress(storeOf({{boardB, 3}}), path);
        EXPECT_TRUE(hasOutcome(save, Outcome::Unusable));
        EXPECT_NE(save.message.find(path), std::string::npos) << save.message;
        EXPECT_EQ(save.message.find('\n'), std::string::npos) << save.message;
        EXPECT_EQ(readFileBytes(path), content);
        EXPECT_EQ(entries(dir.path()), savedFolder);
    }
}

// Only what recordCompletion lets in can be read back; anything else put in
// the map directly must not reach the file, least of all as extra lines.
TEST(ProgressFile, SavingRefusesARecordThatCouldNotBeReadBack) {
    const TempDir dir;
    const std::string path = dir.file("progress");
    for (const auto& [key, moves] : Records{{boardA + "\n" + boardB, 1}, {boardA, -3}}) {
        ProgressStore store;
        store.bestMoves[key] = moves;
        EXPECT_TRUE(hasOutcome(saveProgress(store, path), Outcome::Failed));
        EXPECT_TRUE(entries(dir.path()).empty());
    }
}

TEST(ProgressFile, SavingWhereNoFolderCanBeMadeFailsCleanly) {
    const TempDir dir;
    const std::string blocker = dir.write("blocker", "a regular file");
    for (const std::string& path : {blocker + "/progress", blocker + "/tumbleford/progress"}) {
        const ProgressSave save = saveProgress(storeOf({{boardA, 3}}), path);
        EXPECT_TRUE(hasOutcome(save, Outcome::Failed)) << path;
        EXPECT_EQ(save.message.rfind("cannot create folder " + blocker, 0), 0u) << save.message;
        EXPECT_EQ(readFileBytes(blocker), "a regular file");
        EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"blocker"});
    }
}

// Folder and file permissions, which do not bind root.
TEST(ProgressFile, PermissionsStopReadingAndWritingButLoseNothing) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, where permissions do not stop reads or writes; "
                        "the failed-write and no-folder tests cover the same paths";
    const TempDir dir;
    const std::string old = header + boardA + " 12\n";

    const std::string inReadOnlyFolder = dir.write("read-only/progress", old);
    ASSERT_EQ(::chmod(dir.file("read-only").c_str(), 0500), 0);
    const ProgressSave save = saveProgress(storeOf({{boardA, 3}}), inReadOnlyFolder);
    const std::vector<std::string> left = entries(dir.file("read-only"));
    ::chmod(dir.file("read-only").c_str(), 0700);
    EXPECT_TRUE(hasOutcome(save, Outcome::Failed));
    EXPECT_EQ(save.message, "cannot open the lock file " + inReadOnlyFolder + ".lock: Permission denied");
    EXPECT_EQ(readFileBytes(inReadOnlyFolder), old);
    EXPECT_EQ(left, std::vector<std::string>{"progress"});

    const std::string unreadable = dir.write("unreadable/progress", old);
    ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
    const ProgressLoad load = loadProgress(unreadable);
    EXPECT_TRUE(load.fileExisted);
    EXPECT_EQ(load.problem, "Permission denied");
    EXPECT_TRUE(hasOutcome(saveProgress(storeOf({{boardA, 3}}), unreadable), Outcome::Unusable));
    ::chmod(unreadable.c_str(), 0600);
    EXPECT_EQ(readFileBytes(unreadable), old);
}

// Lowers the largest file this process may write, as a full disk would stop
// a write halfway; unlike folder permissions it binds root too. The signal a
// write past the limit raises is ignored so that the write fails instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = bytes;
        set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool set = false;

private:
    rlimit saved{};
    void (*savedSignal)(int) = SIG_DFL;
};

TEST(ProgressFile, AWriteThatFailsHalfwayLeavesTheOldFileAndNoTemporary) {
    const TempDir dir;
    const std::string old = header + boardA + " 12\n";
    const std::string path = dir.write("progress", old);
    const ProgressStore larger = storeOf({{boardA, 3}, {boardB, 4}, {boardC, 5}, {boardD, 6}});
    ProgressSave save;
    {
        const FileSizeLimit limit(old.size() + 10);
        ASSERT_TRUE(limit.set);
        save = saveProgress(larger, path);
    }
    EXPECT_TRUE(hasOutcome(save, Outcome::Failed));
    EXPECT_EQ(save.message, "cannot write " + path + ": File too large");
    EXPECT_EQ(readFileBytes(path), old);
    EXPECT_EQ(entries(dir.path()), savedFolder);
}

}  // namespace
