#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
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

TEST(ProgressFile, RoundTripInTheDocumentedFormat) {
    const TempDir dir;
    const std::string path = dir.file("data/tumbleford/progress");
    const Records records = {{boardB, INT_MAX}, {boardA, 17}, {boardC, 0}};
    ASSERT_EQ(saveProgress(storeOf(records), path), std::nullopt);

    EXPECT_EQ(readFileBytes(path), header + boardC + " 0\n" + boardA + " 17\n" + boardB + " 2147483647\n");
    const ProgressLoad load = loadProgress(path);
    EXPECT_EQ(load.store.bestMoves, records);
    EXPECT_TRUE(load.fileExisted);
    EXPECT_TRUE(load.otherLines.empty());
    EXPECT_EQ(load.problem, "");
    EXPECT_EQ(entries(dir.file("data/tumbleford")), std::vector<std::string>{"progress"});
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
    EXPECT_EQ(load.problem, "Is a directory");
}

// Two games running at once each save what they saw; neither may undo the other.
TEST(ProgressFile, SavingKeepsTheBetterOfEveryRecordAlreadyOnDisk) {
    const TempDir dir;
    const std::string path = dir.file("progress");
    ASSERT_EQ(saveProgress(storeOf({{boardA, 5}, {boardB, 4}, {boardC, 9}}), path), std::nullopt);
    ASSERT_EQ(saveProgress(storeOf({{boardB, 7}, {boardC, 3}, {boardD, 1}}), path), std::nullopt);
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
        ASSERT_EQ(saveProgress(storeOf({{boardC, 8}, {boardD, 2}}), path), std::nullopt);
        EXPECT_EQ(readFileBytes(path), expected);
        const ProgressLoad load = loadProgress(path);
        EXPECT_EQ(load.store.bestMoves, (Records{{boardA, 4}, {boardC, 8}, {boardD, 2}}));
        EXPECT_EQ(load.otherLines, others);
    }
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
        const std::optional<std::string> reason = saveProgress(storeOf({{boardB, 3}}), path);
        ASSERT_TRUE(reason.has_value());
        EXPECT_NE(reason->find(path), std::string::npos) << *reason;
        EXPECT_EQ(reason->find('\n'), std::string::npos) << *reason;
        EXPECT_EQ(readFileBytes(path), content);
        EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"progress"});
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
        EXPECT_TRUE(saveProgress(store, path).has_value());
        EXPECT_TRUE(entries(dir.path()).empty());
    }
}

TEST(ProgressFile, SavingWhereNoFolderCanBeMadeFailsCleanly) {
    const TempDir dir;
    const std::string blocker = dir.write("blocker", "a regular file");
    for (const std::string& path : {blocker + "/progress", blocker + "/tumbleford/progress"}) {
        const std::optional<std::string> reason = saveProgress(storeOf({{boardA, 3}}), path);
        ASSERT_TRUE(reason.has_value()) << path;
        EXPECT_EQ(reason->rfind("cannot create folder " + blocker, 0), 0u) << *reason;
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
    const std::optional<std::string> reason = saveProgress(storeOf({{boardA, 3}}), inReadOnlyFolder);
    const std::vector<std::string> left = entries(dir.file("read-only"));
    ::chmod(dir.file("read-only").c_str(), 0700);
    EXPECT_EQ(reason, "cannot write " + inReadOnlyFolder + ": Permission denied");
    EXPECT_EQ(readFileBytes(inReadOnlyFolder), old);
    EXPECT_EQ(left, std::vector<std::string>{"progress"});

    const std::string unreadable = dir.write("unreadable/progress", old);
    ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
    const ProgressLoad load = loadProgress(unreadable);
    EXPECT_TRUE(load.fileExisted);
    EXPECT_EQ(load.problem, "Permission denied");
    EXPECT_TRUE(saveProgress(storeOf({{boardA, 3}}), unreadable).has_value());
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
    std::optional<std::string> reason;
    {
        const FileSizeLimit limit(old.size() + 10);
        ASSERT_TRUE(limit.set);
        reason = saveProgress(larger, path);
    }
    EXPECT_EQ(reason, "cannot write " + path + ": File too large");
    EXPECT_EQ(readFileBytes(path), old);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"progress"});
}

}  // namespace
