/*
 * Tests levelKey, levelKeyOfFile and isLevelKey. The key of a byte string must match FNV-1a 64-bit
 * vectors written as sixteen lower-case hex digits. It depends only on the bytes: a copy at
 * another path keeps it, while any flipped bit, appended byte or dropped byte changes it. An
 * unreadable path or a directory gets no key, but an empty file does.
 */
#include <gtest/gtest.h>

#include <string>

#include "progress/LevelKey.h"
#include "tests/support/TempDir.h"

namespace {

// Published FNV-1a 64-bit test vectors.
TEST(ProgressLevelKey, MatchesKnownFnv1aVectors) {
    struct Case {
        std::string bytes;
        std::string key;
    };
    const Case cases[] = {
        {"", "cbf29ce484222325"},
        {"a", "af63dc4c8601ec8c"},
        {"foobar", "85944171f73967e8"},
        // Bytes above 0x7f must enter the hash unsigned.
        {std::string("\xff\x00\x00\x01", 4), "6961196491cc682d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelKey(c.bytes), c.key) << '"' << c.bytes << '"';
        // Every key levelKey produces must also pass isLevelKey, so the two functions agree on the
        // format.
        EXPECT_TRUE(isLevelKey(levelKey(c.bytes)));
    }
}

// The key follows the bytes, not the path: a copy keeps it, and any single
// byte changed anywhere in a real board gives another.
TEST(ProgressLevelKey, SameBytesSameKeyAndEveryChangedByteAnother) {
    const std::string board = readFileBytes(TUMBLEFORD_SOURCE_DIR "/data/levels/level01.txt");
    ASSERT_FALSE(board.empty());
    const TempDir dir;
    const std::string original = levelKey(board);
    EXPECT_EQ(levelKeyOfFile(dir.write("copy/elsewhere.txt", board)), original);

    for (std::size_t position = 0; position < board.size(); ++position) {
        std::string edited = board;
        // XOR with 0x01 always changes the byte's value, so each round edits exactly one byte of
        // the board.
        edited[position] ^= 0x01;
        ASSERT_NE(levelKey(edited), original) << "byte " << position;
    }
    // Length changes count too, so a trailing newline added to a board file gives another key.
    EXPECT_NE(levelKey(board + "\n"), original);
    EXPECT_NE(levelKey(board.substr(0, board.size() - 1)), original);
}

TEST(ProgressLevelKey, NoKeyForAFileThatCannotBeRead) {
    const TempDir dir;
    EXPECT_EQ(levelKeyOfFile(dir.file("missing.txt")), std::nullopt);
    // A directory exists but cannot be read as a file, so it also yields nullopt.
    EXPECT_EQ(levelKeyOfFile(dir.path()), std::nullopt);
    // An empty file is readable, unlike a missing one, so it gets the key of the empty string.
    EXPECT_EQ(levelKeyOfFile(dir.write("empty.txt", "")), levelKey(""));
}

TEST(ProgressLevelKey, OnlySixteenLowerCaseHexDigitsFormAKey) {
    struct Case {
        std::string text;
        bool isKey;
    };
    const Case cases[] = {
        {"0123456789abcdef", true},
        {"0123456789ABCDEF", false},
        {"0123456789abcde", false},
        {"0123456789abcdef0", false},
        {"0123456789abcdeg", false},
        {" 123456789abcdef", false},
        {std::string("0123456789abcde\0", 16), false},
        {"", false},
    };
    // The cases cover upper case, lengths 15 and 17, a non-hex letter, a leading space and a NUL
    // at full length 16.
    for (const Case& c : cases) EXPECT_EQ(isLevelKey(c.text), c.isKey) << '"' << c.text << '"';
}

}  // namespace
