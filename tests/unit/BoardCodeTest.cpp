/*
 * Tests the board code, a string a board is written to and read back from. Shipped levels come in
 * through the list file and each level file. Each one is coded, checked to use only URL-safe
 * characters, read back and compared, and then coded again to give the same string. Other boards
 * are built from rows of text or from forty placed tiles. They bound the code's length, show that
 * every one-character slip is refused, and pin the exact refusal for each kind of bad code and
 * each board that has no code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/BoardCode.h"
#include "board/BoardLayout.h"
#include "board/ListFileReader.h"

namespace {

// Levels are read from the data folder below TUMBLEFORD_SOURCE_DIR, so the tests run on the same
// files the game loads.
const std::string dataDir = std::string(TUMBLEFORD_SOURCE_DIR) + "/data";
// The 64 letters, digits, '-' and '_' that a code may hold. They are also the replacements that
// oneCharacterSlips tries.
constexpr std::string_view urlSafeCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

struct ShippedBoard {
    std::string path;
    BoardLayout board;
};

// Failures are EXPECT, not ASSERT, because gtest's ASSERT macros need a function returning void. A
// level that fails to open is reported and its board is still added.
std::vector<ShippedBoard> shippedBoards() {
    std::vector<ShippedBoard> boards;
    const ListFileContent list = readListFile(dataDir + "/levels/levels.data");
    EXPECT_TRUE(list.opened);
    for (const ListedLevel& level : list.levels) {
        const LevelFileContent content = readLevelFile(dataDir + "/" + level.path);
        EXPECT_TRUE(content.opened) << level.path;
        boards.push_back({level.path, BoardLayout::fromContent(content)});
    }
    return boards;
}

// A board from rows of text, one row per z from z = 0: S start, G goal, #
// stone, F fire, W water, C change, . empty.
BoardLayout boardOfRows(const std::vector<std::string>& rows) {
    // A character's place in this string is the square type it sets: '.' gives 0 and 'C' gives 6.
    // Any other character would give npos narrowed to int, so rows hold only these seven.
    const std::string types = ".#FWSGC";
    BoardLayout board;
    for (std::size_t z = 0; z < rows.size(); ++z) {
        for (std::size_t x = 0; x < rows[z].size(); ++x) {
            board.setSquareType(static_cast<int>(x), static_cast<int>(z), static_cast<int>(types.find(rows[z][x])));
        }
    }
    return board;
}

TEST(BoardCode, EveryShippedBoardRoundTripsThroughAUrlSafeCode) {
    const std::vector<ShippedBoard> boards = shippedBoards();
    ASSERT_FALSE(boards.empty());
    for (const ShippedBoard& shipped : boards) {
        const std::string code = boardCode(shipped.board);
        // whyNoBoardCode gives the reason when a shipped board gets an empty code.
        ASSERT_FALSE(code.empty()) << shipped.path << ": " << whyNoBoardCode(shipped.board);
        EXPECT_EQ(code.find_first_not_of(urlSafeCharacters), std::string::npos) << shipped.path << ": " << code;
        const BoardCodeRead read = readBoardCode(code);
        ASSERT_TRUE(read.board) << shipped.path << ": " << read.refusal;
        EXPECT_TRUE(read.refusal.empty());
        EXPECT_EQ(read.board->types, shipped.board.types) << shipped.path;
        EXPECT_EQ(read.board->start, shipped.board.start) << shipped.path;
        EXPECT_EQ(read.board->goal, shipped.board.goal) << shipped.path;
        // One board, one code: what is read back codes the same.
        EXPECT_EQ(boardCode(*read.board), code) << shipped.path;
    }
}

// Start and goal come from the tiles alone, laid row by row, so of two Start
// tiles the later in that order wins, whichever a level file set last.
TEST(BoardCode, StartAndGoalAreTheLastOfTheirTilesInRowOrder) {
    // The rows put a Start at (0,0) and (1,2) and a Goal at (2,0) and (3,2). Setting (0,0) and
    // (2,0) again makes them the last set, so board.start is (0,0) while both Start tiles stay.
    BoardLayout board = boardOfRows({"S#G#", "####", "#S#G"});
    board.setSquareType(0, 0, SquareType::Start);
    board.setSquareType(2, 0, SquareType::Goal);
    ASSERT_EQ(board.start, (GridCell{0, 0}));
    const BoardCodeRead read = readBoardCode(boardCode(board));
    ASSERT_TRUE(read.board) << read.refusal;
    EXPECT_EQ(read.board->types, board.types);
    // Read back in row order (z, then x), (1,2) comes after (0,0), so it becomes the start despite
    // board.start.
    EXPECT_EQ(read.board->start, (GridCell{1, 2}));
    EXPECT_EQ(read.board->goal, (GridCell{3, 2}));
}

// Forty tiles, a Start and a Goal among them, in a box placed on the grid:
// every stride-th cell of the box in row order (the last cell for the last
// when the stride would pass it), or (stride 0) cells drawn from a fixed seed.
struct FortyTileShape {
    const char* name;
    BoardBox box;
    // A stride above 0 steps through the box's cells; 0 draws cells from the fixed seed.
    int stride;
};

constexpr int fortyTiles = 40;
// The length bound checked for every forty-tile shape.
constexpr std::size_t mostCharactersForFortyTiles = 200;

BoardLayout fortyTileBoard(const FortyTileShape& shape) {
    // A fixed seed gives the same boards on every run, so a failing shape can be reproduced.
    std::mt19937 random(2024);
    const int boxCells = shape.box.width * shape.box.depth;
    BoardLayout board;
    int placed = 0;
    for (int draw = 0; placed < fortyTiles; ++draw) {
        // Example: stride 65 on the 50 x 50 box gives 38 * 65 = 2470 for draw 38. Draw 39 would be
        // 2535, so it is clamped to cell 2499. A stride shape must reach forty free cells before
        // clamping twice, or every later draw lands on the filled last cell.
        const int cell = shape.stride > 0 ? std::min(draw * shape.stride, boxCells - 1)
                                          : static_cast<int>(random() % std::uint32_t(boxCells));
        // The cell index is read row by row within the box and offset by the box's corner.
        const int x = shape.box.x + cell % shape.box.width;
        const int z = shape.box.z + cell / shape.box.width;
        // A random draw can repeat a filled cell. It is skipped without counting, so exactly forty
        // tiles are placed.
        if (board.typeAt(x, z) != SquareType::Empty) continue;
        const int hazards[] = {SquareType::Stone, SquareType::Fire, SquareType::Water, SquareType::Change};
        // The first two tiles placed are Start and Goal, so every board has both and can be coded.
        // The rest are drawn from the four hazards.
        const int type = placed == 0   ? SquareType::Start
                         : placed == 1 ? SquareType::Goal
                                       : hazards[random() % std::size(hazards)];
        board.setSquareType(x, z, type);
        ++placed;
    }
    return board;
}

TEST(BoardCode, AnyFortyTileBoardHasACodeOfAtMost200Characters) {
    const FortyTileShape shapes[] = {
        {"an 8 x 5 block, full", {20, 20, 8, 5}, 1},
        {"a row of 40", {5, 30, 40, 1}, 1},
        {"a column of 40", {49, 0, 1, 50}, 1},
        {"scattered over a 12 x 12 box", {3, 3, 12, 12}, 0},
        {"scattered over the whole grid", {0, 0, 50, 50}, 0},
        {"spread evenly over the whole grid", {0, 0, 50, 50}, 62},
        // Runs of one tile between gaps of 64 cells, the longest a gamma code
        // of 13 bits holds: the longest code any 40 tiles have.
        {"as far apart as codes go", {0, 0, 50, 50}, 65},
        {"on every other cell of two rows", {0, 0, 40, 2}, 2},
    };
    for (const FortyTileShape& shape : shapes) {
        const BoardLayout board = fortyTileBoard(shape);
        const std::string code = boardCode(board);
        ASSERT_FALSE(code.empty()) << shape.name << ": " << whyNoBoardCode(board);
        EXPECT_LE(code.size(), mostCharactersForFortyTiles) << shape.name;
        const BoardCodeRead read = readBoardCode(code);
        ASSERT_TRUE(read.board) << shape.name << ": " << read.refusal;
        EXPECT_EQ(read.board->types, board.types) << shape.name;
    }
}

// Every slip of one character: each changed to every other code character,
// each left out, and each swapped with a different neighbour.
std::vector<std::string> oneCharacterSlips(const std::string& code) {
    // Each character gives 63 changes, one deletion and at most one swap. A 20-character code
    // gives up to 20 * 63 + 20 + 19 = 1299 slips.
    std::vector<std::string> slips;
    for (std::size_t i = 0; i < code.size(); ++i) {
        for (const char other : urlSafeCharacters) {
            if (other == code[i]) continue;
            std::string changed = code;
            changed[i] = other;
            slips.push_back(changed);
        }
        slips.push_back(code.substr(0, i) + code.substr(i + 1));
        // Swapping two equal neighbours gives back the same code, so it is not a slip.
        if (i + 1 < code.size() && code[i] != code[i + 1]) {
            std::string swapped = code;
            std::swap(swapped[i], swapped[i + 1]);
            slips.push_back(swapped);
        }
    }
    return slips;
}

TEST(BoardCode, EveryOneCharacterSlipInAShippedBoardsCodeIsRefused) {
    std::size_t slipsTried = 0;
    std::vector<std::string> accepted;
    for (const ShippedBoard& shipped : shippedBoards()) {
        const std::string code = boardCode(shipped.board);
        for (const std::string& slip : oneCharacterSlips(code)) {
            ++slipsTried;
            const BoardCodeRead read = readBoardCode(slip);
            // A slip counts as accepted if it gives a board or comes back with no refusal text.
            if (read.board || read.refusal.empty()) accepted.push_back(shipped.path + ": " + slip);
        }
    }
    // Over 10000 slips shows that the shipped codes were long and many enough for the test to mean
    // something.
    EXPECT_GT(slipsTried, 10000u);
    // gtest evaluates the streamed message only on failure, so front() is reached only when the
    // list is not empty.
    EXPECT_TRUE(accepted.empty()) << accepted.size() << " slips read, the first " << accepted.front();
}

TEST(BoardCode, WrongCodesAreRefusedWithTheirReason) {
    // A 4 x 2 board with one tile of each kind. Its code is valid, and each case below spoils it
    // in one way.
    const std::string good = boardCode(boardOfRows({"S#FG", "#WC#"}));
    ASSERT_TRUE(readBoardCode(good).board);
    std::string badCharacter = good;
    // Index 3 is reported as "character 4": refusals count characters from 1.
    badCharacter[3] = '+';
    std::string badByte = good;
    // A byte outside ASCII is named by its hex value rather than printed as a character.
    badByte[5] = '\xC3';
    std::string changedCheck = good;
    // Changing the last character always gives a different one, 'B' when it was 'A'.
    changedCheck.back() = changedCheck.back() == 'A' ? 'B' : 'A';
    const BoardBox row{0, 0, 4, 1};

    // boardCodeOfRuns codes a box (x, z, width, depth) as runs of {type, length}. For example,
    // {45, 0, 10, 1} is filled by 1 + 8 + 1 = 10 cells but ends at x = 55, past the grid. The
    // first character carries the version: 'C' stands at index 2 of the alphabet, the version the
    // refusal names. {0, 4095} on the 50 x 50 box covers 4096 cells of 2500.
    const std::pair<std::string, std::string> cases[] = {
        {"", "the code is empty"},
        {std::string(maxBoardCodeLength + 1, 'B'), "4097 characters long, more than any board's (4096)"},
        {badCharacter, "character 4 ('+') is not one a code uses"},
        {badByte, "character 6 (byte 0xC3) is not one a code uses"},
        {good + "=", "('=') is not one a code uses"},
        {"C" + good.substr(1), "of version 2, which this game does not read"},
        {good.substr(0, 8), "cut short: 8 characters, fewer than any board's 12"},
        {good.substr(0, good.size() - 1), "a character is missing or extra"},
        {good + "A", "a character is missing or extra"},
        {boardCodeOfRuns({45, 0, 10, 1}, {{4, 1}, {1, 8}, {5, 1}}), "box of 10 x 1 cells at (45, 0) does not fit"},
        {boardCodeOfRuns({0, 63, 1, 1}, {{4, 1}}), "at (0, 63) does not fit the 50 x 50 grid"},
        {changedCheck, "the check value does not match"},
        {boardCodeOfRuns(row, {{4, 1}, {7, 2}, {5, 1}}), "a run of tiles of unknown type 7"},
        {boardCodeOfRuns(row, {{4, 1}, {1, 4}}), "a run goes past the end of the box"},
        {boardCodeOfRuns({0, 0, 50, 50}, {{4, 1}, {0, 4095}}), "a run goes past the end of the box"},
        {boardCodeOfRuns(row, {{4, 1}, {5, 1}}), "the runs end before the box is full"},
        {boardCodeOfRuns(row, {{4, 1}, {1, 2}, {5, 1}, {1, 1}}), "bits are left over after the box is full"},
        {boardCodeOfRuns(row, {{1, 3}, {5, 1}}), "the board has no Start tile"},
        {boardCodeOfRuns(row, {{4, 1}, {1, 3}}), "the board has no Goal tile"},
    };
    for (const auto& [code, reason] : cases) {
        const BoardCodeRead read = readBoardCode(code);
        EXPECT_FALSE(read.board) << reason;
        EXPECT_NE(read.refusal.find(reason), std::string::npos)
            << "wanted '" << reason << "', got '" << read.refusal << "'";
        // A refusal is a single line.
        EXPECT_EQ(read.refusal.find('\n'), std::string::npos) << read.refusal;
    }
}

TEST(BoardCode, BoardsNoOneCanPlayHaveNoCode) {
    BoardLayout startCovered = boardOfRows({"S##G"});
    // Stone over the only Start leaves the board without a start, as if it never had one.
    startCovered.setSquareType(0, 0, SquareType::Stone);
    const std::pair<BoardLayout, std::string> cases[] = {
        {BoardLayout(), "the board has no tiles"},
        {[] {
             BoardLayout board = boardOfRows({"S..G"});
             // Two unknown types are set, but the reason names only the 9 at (1,0), not the -5 at
             // (2,0).
             board.setSquareType(1, 0, 9);
             board.setSquareType(2, 0, -5);
             return board;
         }(),
         "the board has a square of unknown type 9 at (1, 0)"},
        {boardOfRows({"###G"}), "the board has no Start tile"},
        {startCovered, "the board has no Start tile"},
        {boardOfRows({"S###"}), "the board has no Goal tile"},
    };
    for (const auto& [board, reason] : cases) {
        EXPECT_EQ(boardCode(board), "") << reason;
        EXPECT_EQ(whyNoBoardCode(board), reason);
    }
}

}  // namespace
