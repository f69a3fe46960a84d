/*
 * Checks the fault finder end to end. Each case's level lines go through readLevelLines and
 * BoardLayout::fromContent, findBoardFaults judges the layout, and the two notice functions turn
 * the faults into the game's messages for a given board index. Each notice is empty when its fault
 * is absent, so a case expecting "" asserts that no message is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFaults.h"
#include "board/BoardLayout.h"

namespace {

// One level file and its verdict. board is the index passed to the notices, which print it one
// higher, so 2 gives "Board 3".
struct FaultCase {
    const char* name;
    std::vector<std::string> levelLines;
    std::size_t board;  // from 0, as in the level list
    bool playable;
    std::string unplayable;
    std::string unknownTypes;
};

// Unknown-type notices list each code once in ascending numeric order: lines with 7, 99, -5 and 7
// give "-5 7 99".
const FaultCase faultCases[] = {
    {"start and goal", {"0 0 4", "1 0 1", "2 0 5"}, 0, true, "", ""},
    {"no start", {"1 0 1", "2 0 5"}, 1, false, "Board 2 has no start", ""},
    {"no goal", {"0 0 4", "1 0 1"}, 2, false, "Board 3 has no goal", ""},
    {"an empty file", {}, 0, false, "Board 1 has no start and no goal", ""},
    {"a system file: no line is a square",
     {"root:x:0:0:root:/root:/bin/bash", "daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin"},
     1,
     false,
     "Board 2 has no start and no goal",
     ""},
    // The block still starts where the Start square was set.
    {"a start given another type later still counts", {"0 0 4", "0 0 1", "2 0 5", "2 0 1"}, 0, true, "", ""},
    {"a Start line off the grid sets no start", {"50 0 4", "2 0 5"}, 0, false, "Board 1 has no start", ""},
    {"a Start line of four fields sets no start", {"0 0 4 1", "2 0 5"}, 0, false, "Board 1 has no start", ""},
    {"unknown codes, each once and in order",
     {"0 0 4", "1 0 7", "2 0 99", "3 0 -5", "4 0 7", "5 0 5"},
     2,
     true,
     "",
     "Board 3 has squares of unknown type: -5 7 99"},
    {"codes read as atoi reads them, saturated",
     {"0 0 4", "1 0 9x", "2 0 -99999999999", "3 0 5"},
     0,
     true,
     "",
     "Board 1 has squares of unknown type: -2147483648 9"},
    {"an unknown square given a known type later is gone", {"0 0 4", "1 0 7", "1 0 1", "2 0 5"}, 0, true, "", ""},
    {"an unknown code off the grid sets no square", {"0 0 4", "0 60 8", "2 0 5"}, 0, true, "", ""},
    {"both faults at once",
     {"1 0 1", "2 0 12"},
     3,
     false,
     "Board 4 has no start and no goal",
     "Board 4 has squares of unknown type: 12"},
};

TEST(BoardFaults, LevelTextGivesTheVerdictAndTheGamesLines) {
    for (const FaultCase& c : faultCases) {
        const BoardFaults faults = findBoardFaults(BoardLayout::fromContent(readLevelLines(c.levelLines)));
        EXPECT_EQ(faults.playable(), c.playable) << c.name;
        // Both notices are checked on every case, so a board with only one fault must leave the
        // other notice empty.
        EXPECT_EQ(unplayableNotice(c.board, faults), c.unplayable) << c.name;
        EXPECT_EQ(unknownTypesNotice(c.board, faults), c.unknownTypes) << c.name;
    }
}

}  // namespace
