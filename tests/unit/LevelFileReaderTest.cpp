/*
 * Checks the text layer that level and list files pass through: split cuts a line at single
 * spaces, readInteger turns a field into an int, and splitTextLines cuts file text into lines.
 * readLevelLines turns lines into square lines and ignored lines with their reasons,
 * BoardLayout::fromContent builds the 50 x 50 grid with its start and goal, and readListLines
 * keeps level paths. The last test writes files with CR LF endings into a temporary folder and
 * reads them back through readListFile and readLevelFile.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "board/LevelFileReader.h"
#include "board/ListFileReader.h"
#include "board/TextLines.h"
#include "tests/support/TempDir.h"

namespace {

using Fields = std::vector<std::string>;

// Only the space character separates fields; one trailing empty piece is dropped, so two trailing
// spaces leave one empty field and a lone space gives one.
TEST(LevelFileReader, SplitCutsAtEverySpaceAndDropsOneTrailingPiece) {
    struct Case {
        std::string line;
        Fields fields;
    };
    // Tabs are not separators: "3\t4\t2" stays one field, which readLevelLines later rejects as 1
    // field.
    const Case cases[] = {
        {"3 4 2", {"3", "4", "2"}},
        {"3 4 2 ", {"3", "4", "2"}},
        {"3 4 2  ", {"3", "4", "2", ""}},
        {" 3 4", {"", "3", "4"}},
        {"3  4", {"3", "", "4"}},
        {" ", {""}},
        {"  ", {"", ""}},
        {"", {}},
        {"3\t4\t2", {"3\t4\t2"}},
        {"x", {"x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(split(c.line), c.fields) << '"' << c.line << '"';
}

// Leading whitespace is skipped and one sign read, as atoi does; digits stop at the first
// non-digit, and values past int range clamp to INT_MAX or INT_MIN.
TEST(LevelFileReader, NumbersReadLikeAtoiAndSaturate) {
    struct Case {
        std::string field;
        int value;
    };
    const Case cases[] = {
        {"12", 12},
        {"-7", -7},
        {"+5", 5},
        {"2x", 2},
        {"x2", 0},
        {"", 0},
        {"\t 9", 9},
        {"\v\f\r\n4", 4},
        {"- 3", 0},
        {"--3", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(readInteger(c.field), c.value) << '"' << c.field << '"';
}

// Only LF ends a line; a CR is dropped only just before an LF, so a lone or final CR stays in the
// line, and a final LF adds no empty line.
TEST(LevelFileReader, TextLinesEndAtLineFeedsAndDropTheCarriageReturnBeforeThem) {
    struct Case {
        std::string text;
        Fields lines;
    };
    const Case cases[] = {
        {"", {}},           {"a", {"a"}},         {"a\n", {"a"}},   {"a\nb", {"a", "b"}}, {"a\r\nb\r\n", {"a", "b"}},
        {"\n\n", {"", ""}}, {"a\rb\n", {"a\rb"}}, {"a\r", {"a\r"}}, {"a\r\r\n", {"a\r"}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitTextLines(c.text), c.lines);
}

// The worked example of the format, line by line.
TEST(LevelFileReader, SquareLinesAndIgnoredLinesWithTheirReasons) {
    const LevelFileContent content = readLevelLines({
        "0 0 4",
        "1 0 1",
        "2 0 6",
        "3 0 2",
        "4 0 3",
        "5 0 5",
        "5 1",
        "6  0 1",
        "7 0 1 9",
        "a b c",
        "3 4 2 ",
        "3\t4\t2",
        "",
        "-1 0 1",
        "0 50 1",
        "49 49 7",
    });
    EXPECT_TRUE(content.opened);
    // Every given line counts, blank ones included: 16.
    EXPECT_EQ(content.lineCount, 16);

    struct Square {
        int line, x, z, type;
    };
    const Square squares[] = {
        {1, 0, 0, 4}, {2, 1, 0, 1},  {3, 2, 0, 6},  {4, 3, 0, 2},    {5, 4, 0, 3},
        {6, 5, 0, 5}, {10, 0, 0, 0}, {11, 3, 4, 2}, {16, 49, 49, 7},
    };
    ASSERT_EQ(content.squares.size(), std::size(squares));
    for (std::size_t i = 0; i < std::size(squares); ++i) {
        EXPECT_EQ(content.squares[i].lineNumber, squares[i].line);
        EXPECT_EQ(content.squares[i].x, squares[i].x);
        EXPECT_EQ(content.squares[i].z, squares[i].z);
        EXPECT_EQ(content.squares[i].type, squares[i].type);
    }

    struct Ignored {
        int line;
        std::string why;
    };
    // "6  0 1" splits into 4 fields with an empty one, "3\t4\t2" is 1 field and "" is 0 fields;
    // both coordinates must lie in 0..49.
    const Ignored ignored[] = {
        {7, "2 fields, expected 3"},
        {8, "4 fields, expected 3"},
        {9, "4 fields, expected 3"},
        {12, "1 field, expected 3"},
        {13, "0 fields, expected 3"},
        {14, "cell (-1, 0) is off the 50 x 50 grid"},
        {15, "cell (0, 50) is off the 50 x 50 grid"},
    };
    ASSERT_EQ(content.ignored.size(), std::size(ignored));
    for (std::size_t i = 0; i < std::size(ignored); ++i) {
        EXPECT_EQ(content.ignored[i].lineNumber, ignored[i].line);
        EXPECT_EQ(describeIgnoredLine(content.ignored[i]), ignored[i].why);
    }
}

TEST(LevelFileReader, LaterLinesWinAndStartAndGoalAreTheLastSet) {
    const BoardLayout board = BoardLayout::fromContent(readLevelLines({
        "1 1 4",
        "2 2 4",
        "3 3 5",
        "4 4 5",
        "4 4 1",
        "a b c",
        "2 2 6",
        "60 1 4",
        "1 -3 5",
    }));
    // Start is the last in-grid type-4 line, (2, 2), though that cell is later overwritten with 6;
    // goal stays (4, 4) after its type becomes 1; the off-grid lines (60, 1) and (1, -3) are not
    // applied.
    EXPECT_EQ(board.start, (GridCell{2, 2}));
    EXPECT_EQ(board.goal, (GridCell{4, 4}));
    EXPECT_EQ(board.typeAt(1, 1), 4);
    EXPECT_EQ(board.typeAt(2, 2), 6);
    EXPECT_EQ(board.typeAt(4, 4), 1);
    EXPECT_EQ(board.typeAt(0, 0), 0);

    // With no lines, start and goal stay at (0, 0).
    const BoardLayout empty = BoardLayout::fromContent(readLevelLines({}));
    EXPECT_EQ(empty.start, (GridCell{0, 0}));
    EXPECT_EQ(empty.goal, (GridCell{0, 0}));
}

TEST(LevelFileReader, LayoutIsTotalOverTheGridAndIgnoresWritesOutsideIt) {
    BoardLayout board;
    board.setSquareType(0, 0, 1);
    board.setSquareType(49, 49, 2);
    board.setSquareType(50, 0, 4);
    board.setSquareType(0, -1, 5);
    struct Case {
        int x, z, type;
    };
    const Case cases[] = {{0, 0, 1},  {49, 49, 2}, {-1, 0, 0},           {0, -1, 0},
                          {50, 0, 0}, {0, 50, 0},  {INT_MIN, INT_MAX, 0}};
    // typeAt gives 0 for any cell off the grid, even at the int limits, and setSquareType outside
    // 0..49 changes nothing.
    for (const Case& c : cases) EXPECT_EQ(board.typeAt(c.x, c.z), c.type) << c.x << "," << c.z;
    EXPECT_EQ(board.start, (GridCell{0, 0}));
    EXPECT_EQ(board.goal, (GridCell{0, 0}));
}

TEST(LevelFileReader, ListSkipsBlankLinesAndKeepsPathsWhole) {
    // Lines made only of whitespace (space, tab, VT, FF, CR) are skipped; kept paths keep their
    // spaces, and lineNumber is the one-based line in the list.
    const ListFileContent list = readListLines({"levels/a.txt", "", "   ", "\t\v\f\r", " levels/b.txt ", "c"});
    ASSERT_EQ(list.levels.size(), 3u);
    EXPECT_EQ(list.levels[0].path, "levels/a.txt");
    EXPECT_EQ(list.levels[0].lineNumber, 1);
    EXPECT_EQ(list.levels[1].path, " levels/b.txt ");
    // 5, because three skipped lines come before it.
    EXPECT_EQ(list.levels[1].lineNumber, 5);
    EXPECT_EQ(list.levels[2].path, "c");
}

TEST(LevelFileReader, FilesOnDiskWithCrLfAndNoFinalLineEnd) {
    TempDir dir;
    // CR LF endings, one blank and one space-only line, and a last line with no line end.
    const std::string listPath = dir.write("levels.data", "one.txt\r\n\r\n  \r\ntwo.txt");
    const ListFileContent list = readListFile(listPath);
    ASSERT_TRUE(list.opened);
    ASSERT_EQ(list.levels.size(), 2u);
    EXPECT_EQ(list.levels[0].path, "one.txt");
    EXPECT_EQ(list.levels[1].path, "two.txt");

    const LevelFileContent level = readLevelFile(dir.write("one.txt", "3 4 2\r\n1 1 5"));
    ASSERT_TRUE(level.opened);
    ASSERT_EQ(level.squares.size(), 2u);
    EXPECT_EQ(level.squares[0].type, 2);
    EXPECT_EQ(level.squares[1].type, 5);

    // opened is false for a missing file and for a directory.
    EXPECT_FALSE(readListFile(dir.file("missing.data")).opened);
    EXPECT_FALSE(readLevelFile(dir.file("missing.txt")).opened);
    EXPECT_FALSE(readLevelFile(dir.path()).opened) << "a directory is no level file";
}

}  // namespace
