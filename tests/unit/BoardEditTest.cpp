/*
 * Tests BoardEdit, which changes a board by cells, lines and pointer strokes, keeps undo steps,
 * and gives a verdict on the result. Each case builds a board from art, runs its edits, and
 * compares the board as art and the verdict text. It also compares the start and goal bookkeeping
 * with a board read afresh from the expected art. Further tests check that only edits that change
 * the board leave a step, and that lines are cut to the grid. Others check that a long random run
 * undoes exactly, that the verdict's tint lists follow edits and undos, and that cellsAlongLine
 * gives a gapless one-step path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editor/BoardEdit.h"
#include "tests/unit/BoardArt.h"

namespace {

using Art = std::vector<std::string>;

// The board's top left corner as art, the size of `like`; the rest of the
// board must be empty.
Art artOf(const BoardLayout& board, const Art& like) {
    // The art takes its size from `like`, with every cell starting as '.'.
    const int depth = static_cast<int>(like.size());
    const int width = static_cast<int>(like.front().size());
    Art rows(static_cast<std::size_t>(depth), std::string(static_cast<std::size_t>(width), '.'));
    // The whole grid is scanned. A tile outside like's area adds a text row, so the comparison
    // fails and names the tile.
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            const int type = board.typeAt(x, z);
            if (type == SquareType::Empty) continue;
            if (x >= width || z >= depth) {
                rows.push_back("tile " + std::to_string(type) + " at " + std::to_string(x) + "," + std::to_string(z));
                continue;
            }
            // Types above 6 show as 'C', using the same letter order as boardOfRows.
            rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)] = "?#FWSGC"[std::min(type, 6)];
        }
    }
    return rows;
}

bool sameBoard(const BoardLayout& a, const BoardLayout& b) {
    // A marker's cell is compared only when the board has that marker, so two boards without a
    // start agree whatever their start fields hold.
    return a.types == b.types && a.hasStart == b.hasStart && a.hasGoal == b.hasGoal &&
           (!a.hasStart || a.start == b.start) && (!a.hasGoal || a.goal == b.goal);
}

// Short names for the three types the cases use most.
constexpr int stone = SquareType::Stone;
constexpr int start = SquareType::Start;
constexpr int goal = SquareType::Goal;

// Edit sequences on small boards: the board they leave and what the display
// says of it. "S##G" is solved in 2 (up, over); "S#.G" cannot be.
TEST(BoardEdit, EditSequencesLeaveTheBoardAndVerdictExpected) {
    struct Case {
        const char* name;
        Art before;
        std::function<void(BoardEdit&)> edits;
        Art after;
        std::string verdict;
    };
    // The verdict is "Par 2", "Unsolvable", "No start" or "No goal". Lines are traced cell by
    // cell: (0,0) to (3,3) takes 3 + 3 + 1 = 7 cells. (0,0) to (1,4) crosses the column edge at z
    // = 2, so both (0,2) and (1,2) are painted. Moving a start or goal turns its old cell to
    // stone. A start or goal stroke or line places the marker only at its last cell.
    const Case cases[] = {
        {"paint fills a gap",
         {"S#.G"},
         [](BoardEdit& e) {
             e.paint({2, 0}, stone);
         },
         {"S##G"},
         "Par 2"},
        {"erase opens one",
         {"S##G"},
         [](BoardEdit& e) {
             e.erase({2, 0});
         },
         {"S#.G"},
         "Unsolvable"},
        {"a line along a row",
         {"S..G"},
         [](BoardEdit& e) {
             e.paintLine({1, 0}, {2, 0}, stone);
         },
         {"S##G"},
         "Par 2"},
        {"a diagonal line runs edge to edge, x first at each corner",
         {"....", "....", "....", "...."},
         [](BoardEdit& e) {
             e.paintLine({0, 0}, {3, 3}, SquareType::Fire);
         },
         {"FF..", ".FF.", "..FF", "...F"},
         "No start"},
        {"a steep line steps across where the segment crosses the column's edge",
         {"..", "..", "..", "..", ".."},
         [](BoardEdit& e) {
             e.paintLine({0, 0}, {1, 4}, stone);
         },
         {"#.", "#.", "##", ".#", ".#"},
         "No start"},
        {"an erase line",
         {"####", "####"},
         [](BoardEdit& e) {
             e.eraseLine({3, 0}, {0, 1});
         },
         {"#...", "..##"},
         "No start"},
        {"a drag is lines from cell to cell",
         {"S....", ".....", "....G"},
         [](BoardEdit& e) {
             // Each strokeTo draws a line from the previous cell. (1,0) to (1,2) adds (1,1) and
             // (1,2), then (2,2) and (3,2) follow.
             e.beginStroke(stone);
             e.strokeTo({1, 0});
             e.strokeTo({1, 2});
             e.strokeTo({3, 2});
             e.endStroke();
         },
         {"S#...", ".#...", ".###G"},
         "Unsolvable"},
        // The start leaves stone behind: the row keeps its tiles.
        {"a start painted elsewhere moves",
         {".S##G"},
         [](BoardEdit& e) {
             e.paint({0, 0}, start);
         },
         {"S###G"},
         "Unsolvable"},
        {"and moves back",
         {"S###G"},
         [](BoardEdit& e) {
             e.paint({1, 0}, start);
         },
         {"#S##G"},
         "Par 2"},
        {"a goal painted elsewhere moves",
         {"S#G#"},
         [](BoardEdit& e) {
             e.paint({3, 0}, goal);
         },
         {"S##G"},
         "Par 2"},
        {"a start stroke places it once, at its last cell, and leaves no trail",
         {"S..###G"},
         [](BoardEdit& e) {
             e.beginStroke(start);
             e.strokeTo({1, 0});
             e.strokeTo({2, 0});
             e.strokeTo({3, 0});
             e.endStroke();
         },
         {"#..S##G"},
         "Par 2"},
        {"a goal line places it at the line's end",
         {"S#####"},
         [](BoardEdit& e) {
             e.paintLine({1, 0}, {3, 0}, goal);
         },
         {"S##G##"},
         "Par 2"},
        {"stone over the start leaves no start",
         {"S##G"},
         [](BoardEdit& e) {
             e.paint({0, 0}, stone);
         },
         {"###G"},
         "No start"},
        {"erasing the goal leaves no goal",
         {"S##G"},
         [](BoardEdit& e) {
             e.erase({3, 0});
         },
         {"S##."},
         "No goal"},
        {"no start is said before no goal",
         {"S##G"},
         [](BoardEdit& e) {
             e.erase({0, 0});
             e.erase({3, 0});
         },
         {".##."},
         "No start"},
        {"a goal painted on the start takes its place",
         {"S##G"},
         [](BoardEdit& e) {
             // The old goal cell becomes stone, as when a goal moves, and the start it covered is
             // gone.
             e.paint({0, 0}, goal);
         },
         {"G###"},
         "No start"},
        {"a line through the start leaves no start",
         {"S..G"},
         [](BoardEdit& e) {
             e.paintLine({0, 0}, {2, 0}, stone);
         },
         {"###G"},
         "No start"},
        {"edits off the grid change nothing",
         {"S#.G"},
         [](BoardEdit& e) {
             e.paint({-1, 0}, stone);
             e.paint({gridSize, 0}, stone);
             e.erase({0, -1});
             e.paint({2, gridSize}, start);
             // A line lying wholly off the grid paints nothing.
             e.paintLine({-4, 2}, {-1, 0}, stone);
         },
         {"S#.G"},
         "Unsolvable"},
        {"undo of a paint",
         {"S#.G"},
         [](BoardEdit& e) {
             e.paint({2, 0}, stone);
             e.undo();
         },
         {"S#.G"},
         "Unsolvable"},
        {"undo of a line takes the whole line",
         {"S##G", "....", "...."},
         [](BoardEdit& e) {
             // This step stays after the line's undo, which shows undo takes one step, not all.
             e.paint({0, 1}, stone);
             e.paintLine({1, 0}, {3, 2}, SquareType::Water);
             e.undo();
         },
         {"S##G", "#...", "...."},
         "Par 2"},
        {"undo of a drag takes the whole drag",
         {"S##G", "....", "...."},
         [](BoardEdit& e) {
             e.beginStroke(SquareType::Empty);
             e.strokeTo({1, 0});
             e.strokeTo({2, 0});
             e.strokeTo({3, 2});
             e.endStroke();
             e.undo();
         },
         {"S##G", "....", "...."},
         "Par 2"},
        {"undo puts a moved start back and its stone away",
         {".S##G"},
         [](BoardEdit& e) {
             e.paint({0, 0}, start);
             e.undo();
         },
         {".S##G"},
         "Par 2"},
        {"undo in a drag ends it and takes it back",
         {"S#.G"},
         [](BoardEdit& e) {
             e.beginStroke(stone);
             e.strokeTo({2, 0});
             // Undo during a drag ends it. The strokeTo that follows has no stroke to add to, so
             // (2,0) stays empty.
             e.undo();
             e.strokeTo({2, 0});
         },
         {"S#.G"},
         "Unsolvable"},
        {"undo steps back one at a time",
         {"S#.G"},
         [](BoardEdit& e) {
             e.paint({2, 0}, stone);
             e.erase({1, 0});
             e.paint({3, 0}, start);
             e.undo();
             e.undo();
         },
         {"S##G"},
         "Par 2"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh BoardEdit, so undo steps never carry between cases.
        BoardEdit edit(boardFromArt(c.before));
        c.edits(edit);
        EXPECT_EQ(artOf(edit.board(), c.after), c.after) << c.name;
        EXPECT_EQ(edit.verdict().text(), c.verdict) << c.name;
        // The edit's own bookkeeping agrees with a board read afresh.
        EXPECT_TRUE(sameBoard(edit.board(), boardFromArt(c.after))) << c.name;
    }
}

TEST(BoardEdit, OnlyEditsThatChangeTheBoardLeaveAStep) {
    BoardEdit edit(boardFromArt({"S##G"}));
    EXPECT_FALSE(edit.canUndo());
    // Each call leaves the board as it was: stone on stone, erasing an empty cell, a start where
    // it already is, a line over stones, and a cell off the grid.
    EXPECT_FALSE(edit.paint({1, 0}, stone));
    EXPECT_FALSE(edit.erase({2, 5}));
    EXPECT_FALSE(edit.paint({0, 0}, start));
    EXPECT_FALSE(edit.paintLine({1, 0}, {2, 0}, stone));
    EXPECT_FALSE(edit.paint({60, 0}, stone));
    // The start goes out to (1,0) and back to (0,0). It ends where it began, so the stroke as a
    // whole leaves no step.
    edit.beginStroke(start);
    edit.strokeTo({1, 0});
    edit.strokeTo({0, 0});
    EXPECT_FALSE(edit.endStroke());
    EXPECT_FALSE(edit.canUndo());
    EXPECT_FALSE(edit.undo());

    EXPECT_TRUE(edit.paint({1, 0}, SquareType::Water));
    EXPECT_TRUE(edit.canUndo());
    EXPECT_TRUE(edit.undo());
    EXPECT_FALSE(edit.canUndo());
}

TEST(BoardEdit, ALineOffTheGridPaintsOnlyItsPartOnTheGrid) {
    BoardEdit edit;
    // The line runs x = 47 to 52 at z = 7. Cells 47, 48 and 49 are painted, and that counts as a
    // change.
    EXPECT_TRUE(edit.paintLine({gridSize - 3, 7}, {gridSize + 2, 7}, stone));
    for (int x = gridSize - 5; x < gridSize; ++x) {
        EXPECT_EQ(edit.board().typeAt(x, 7), x >= gridSize - 3 ? stone : SquareType::Empty) << x;
    }
    edit.undo();
    // The single undo removes the clipped line whole.
    EXPECT_TRUE(sameBoard(edit.board(), BoardLayout{}));
}

// A long run of random edits of every kind, undone one step at a time: each
// undo gives back exactly the board as it was before its step, markers and
// all.
TEST(BoardEdit, UndoRestoresEveryBoardOfALongRunExactly) {
    // A fixed seed makes the 400 edits the same on every run.
    std::mt19937 random(23);
    const auto anyCell = [&] {
        // A few cells off the grid, and a small area so edits overlap.
        std::uniform_int_distribution<int> coordinate(-2, 12);
        return GridCell{coordinate(random), coordinate(random)};
    };
    // The range covers every type from Empty to Change, Start and Goal among them, so markers move
    // often.
    std::uniform_int_distribution<int> anyType(SquareType::Empty, SquareType::Change);
    std::uniform_int_distribution<int> anyKind(0, 3);

    BoardEdit edit(boardFromArt({"S####", "#FWC#", "####G"}));
    // A stack of boards, one pushed after each edit that reports a change. Its top is always the
    // board now shown.
    std::vector<BoardLayout> before{edit.board()};
    for (int i = 0; i < 400; ++i) {
        bool changed = false;
        switch (anyKind(random)) {
            case 0:
                changed = edit.paint(anyCell(), anyType(random));
                break;
            case 1:
                changed = edit.erase(anyCell());
                break;
            case 2:
                changed = edit.paintLine(anyCell(), anyCell(), anyType(random));
                break;
            default:
                edit.beginStroke(anyType(random));
                for (int move = 0; move < 4; ++move) edit.strokeTo(anyCell());
                changed = edit.endStroke();
                break;
        }
        if (changed) {
            // The edit's return value must agree with whether the board really changed.
            ASSERT_FALSE(sameBoard(edit.board(), before.back())) << "edit " << i << " said it changed the board";
            before.push_back(edit.board());
        } else {
            ASSERT_TRUE(sameBoard(edit.board(), before.back())) << "edit " << i << " changed the board unsaid";
        }
        // Never two starts or goals, and a marker always on its own type.
        const BoardLayout& board = edit.board();
        int starts = 0;
        int goals = 0;
        for (const auto& column : board.types) {
            starts += static_cast<int>(std::count(column.begin(), column.end(), start));
            goals += static_cast<int>(std::count(column.begin(), column.end(), goal));
        }
        ASSERT_EQ(starts, board.hasStart ? 1 : 0) << "edit " << i;
        ASSERT_EQ(goals, board.hasGoal ? 1 : 0) << "edit " << i;
        if (board.hasStart) {
            ASSERT_EQ(board.typeAt(board.start.x, board.start.z), start) << "edit " << i;
        }
        if (board.hasGoal) {
            ASSERT_EQ(board.typeAt(board.goal.x, board.goal.z), goal) << "edit " << i;
        }
    }
    // More than 200 changing edits among the 400 make the undo chain long.
    ASSERT_GT(before.size(), 200u);
    // The top is the current board. Each undo must then give the board below it.
    before.pop_back();
    while (!before.empty()) {
        ASSERT_TRUE(edit.undo());
        ASSERT_TRUE(sameBoard(edit.board(), before.back())) << before.size() - 1 << " steps from the first board";
        before.pop_back();
    }
    // Back at the first board, nothing is left to undo.
    EXPECT_FALSE(edit.undo());
}

// The tints: tiles beyond the light's reach (x + z > 20), and tiles not seen
// whole from the start: more than 6 rows in front of it, too far aside, or
// straight behind the upright block. They follow every edit and undo.
TEST(BoardEdit, TheVerdictTintsUnlitTilesAndTilesOutOfViewLive) {
    BoardLayout board;
    board.setSquareType(5, 5, start);
    board.setSquareType(5, 0, goal);
    board.setSquareType(5, 11, stone);  // 6 rows in front: seen
    board.setSquareType(5, 12, stone);  // 7 rows in front: not
    board.setSquareType(5, 4, stone);   // behind the block
    board.setSquareType(6, 4, stone);   // beside it: seen
    board.setSquareType(20, 5, stone);  // 15 columns aside, and x + z = 25
    board.setSquareType(14, 6, stone);  // 9 columns aside, x + z = 20: seen and lit
    BoardEdit edit(board);
    // Lists are ordered by x, then by z.
    const std::vector<GridCell> outOfView{{5, 4}, {5, 12}, {20, 5}};
    EXPECT_EQ(edit.verdict().tilesOutOfView, outOfView);
    EXPECT_EQ(edit.verdict().unlitTiles, (std::vector<GridCell>{{20, 5}}));
    EXPECT_TRUE(edit.verdict().goalInView);

    // Fire at (16,6) has x + z = 22 > 20, so it is unlit. It is also 11 columns aside, where 9 was
    // still seen.
    edit.paint({16, 6}, SquareType::Fire);
    EXPECT_EQ(edit.verdict().unlitTiles, (std::vector<GridCell>{{16, 6}, {20, 5}}));
    EXPECT_EQ(edit.verdict().tilesOutOfView, (std::vector<GridCell>{{5, 4}, {5, 12}, {16, 6}, {20, 5}}));
    // 18 rows behind the start: the tile is seen, the flag on it is not.
    edit.paint({5, 23}, goal);
    edit.paint({5, 5}, SquareType::Empty);
    edit.paint({5, 23 + 18}, start);
    EXPECT_EQ(edit.verdict().text(), "Unsolvable");
    EXPECT_FALSE(edit.verdict().goalInView);
    edit.undo();
    // With no start there is no view to judge from, so no tile is out of view.
    EXPECT_EQ(edit.verdict().text(), "No start");
    EXPECT_TRUE(edit.verdict().tilesOutOfView.empty());
    EXPECT_FALSE(edit.verdict().goalInView);
    edit.undo();
    // These two undos bring back the start at (5,5) and the goal at (5,0), and with them the four
    // tiles out of view.
    edit.undo();
    EXPECT_EQ(edit.verdict().tilesOutOfView, (std::vector<GridCell>{{5, 4}, {5, 12}, {16, 6}, {20, 5}}));
    edit.undo();
    EXPECT_EQ(edit.verdict().tilesOutOfView, outOfView);
}

// Every line, whichever way it runs: from its first cell to its last, edge
// to edge, the fewest cells that can be, and every cell the segment between
// the centres passes through the inside of, so a fast drag leaves no gap.
TEST(CellsAlongLine, ALineHoldsEveryCellItsSegmentCrossesEdgeToEdge) {
    // Every line from (10,10) within 7 cells each way, the zero-length one included, plus long
    // lines and one running off the grid. cellsAlongLine is not cut to the grid.
    std::vector<std::pair<GridCell, GridCell>> lines;
    for (int dx = -7; dx <= 7; ++dx) {
        for (int dz = -7; dz <= 7; ++dz) lines.push_back({{10, 10}, {10 + dx, 10 + dz}});
    }
    lines.push_back({{0, 0}, {49, 48}});
    lines.push_back({{3, 40}, {44, 1}});
    lines.push_back({{-5, 2}, {60, 9}});
    for (const auto& [from, to] : lines) {
        const std::string name = std::to_string(from.x) + "," + std::to_string(from.z) + " to " + std::to_string(to.x) +
                                 "," + std::to_string(to.z);
        const std::vector<GridCell> cells = cellsAlongLine(from, to);
        ASSERT_EQ(cells.front(), from) << name;
        ASSERT_EQ(cells.back(), to) << name;
        // |dx| + |dz| + 1 is the fewest cells a path of one-cell steps can take between the two
        // ends.
        EXPECT_EQ(static_cast<int>(cells.size()), std::abs(to.x - from.x) + std::abs(to.z - from.z) + 1) << name;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            EXPECT_EQ(std::abs(cells[i].x - cells[i - 1].x) + std::abs(cells[i].z - cells[i - 1].z), 1) << name;
        }
        // 4001 points along the segment. A cell spans its integer centre ± 0.5, so floor(v + 0.5)
        // gives the cell a point lies in.
        constexpr int samples = 4000;
        for (int i = 0; i <= samples; ++i) {
            const double t = static_cast<double>(i) / samples;
            const double x = from.x + t * (to.x - from.x);
            const double z = from.z + t * (to.z - from.z);
            // Points on a cell's edge belong to both sides.
            const double offX = x - std::floor(x + 0.5);
            const double offZ = z - std::floor(z + 0.5);
            // Points within 1e-9 of an edge are skipped, since either neighbouring cell may hold
            // them.
            if (std::abs(std::abs(offX) - 0.5) < 1e-9 || std::abs(std::abs(offZ) - 0.5) < 1e-9) continue;
            const GridCell inside{static_cast<int>(std::floor(x + 0.5)), static_cast<int>(std::floor(z + 0.5))};
            ASSERT_NE(std::find(cells.begin(), cells.end(), inside), cells.end())
                << name << " misses " << inside.x << "," << inside.z;
        }
    }
}

}  // namespace
