// The overlays' pages held to the window: every line and swatch inside the
// panel, nothing drawn over anything else, the legend's words beside their
// swatches, and the board list legible for packs of 16 to 50 boards and
// scrolled around the selection beyond that. Text is measured at a fixed
// 10 pixels a character, wider than the display font's average, and with
// the shipped font at every shape of picture.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "hud/BoardListLayout.h"
#include "hud/FontAtlas.h"
#include "hud/HelpLayout.h"
#include "hud/TextScale.h"
#include "input/ActionTable.h"
#include "progress/BoardsReached.h"
#include "tests/support/PictureShapes.h"

namespace {

constexpr int windowWidth = 1024;
constexpr int windowHeight = 768;
constexpr float lineHeight = 26.0f;  // the display font's, rounded up

float tenPixelsEach(const std::string& text) {
    return 10.0f * static_cast<float>(text.size());
}

const PixelRect window{0.0f, 0.0f, static_cast<float>(windowWidth), static_cast<float>(windowHeight)};

// What a page must hold to: names the first fault found, empty when none.
std::string pageFault(const OverlayPage& page, const PixelRect& picture = window) {
    if (!picture.contains(page.panel)) return "the panel leaves the window";
    std::vector<PixelRect> drawn;
    for (const PageText& text : page.texts) {
        if (!page.panel.contains(text.box)) return "\"" + text.text + "\" leaves the panel";
        drawn.push_back(text.box);
    }
    for (const PageSwatch& swatch : page.swatches) {
        if (!page.panel.contains(swatch.box)) return "a swatch leaves the panel";
        drawn.push_back(swatch.box);
    }
    for (std::size_t a = 0; a < drawn.size(); ++a) {
        for (std::size_t b = a + 1; b < drawn.size(); ++b) {
            if (drawn[a].overlaps(drawn[b])) return "two things drawn over each other, #" + std::to_string(a);
        }
    }
    return "";
}

bool hasText(const OverlayPage& page, const std::string& text) {
    for (const PageText& line : page.texts) {
        if (line.text == text) return true;
    }
    return false;
}

// As many rows as the game has actions, some of them wrapping.
std::vector<HelpRow> gameSizedRows() {
    std::vector<HelpRow> rows;
    for (int row = 0; row < 16; ++row) {
        rows.push_back({"Left arrow or A", "roll left (towards lower x)", "D-pad left"});
    }
    rows.push_back({"Left mouse button, drag sideways", "turn the view about the block (up to 40 degrees each way)",
                    "right stick sideways"});
    rows.push_back({"Z or Backspace", "undo the last roll; right after R, bring back what R cleared", ""});
    return rows;
}

// The help gives the four rolls one row; it must still name what the table
// binds to them, and every other action keeps its own row.
TEST(HelpContent, OneRowForTheRollsNamesTheirKeysAndPadInputs) {
    const std::vector<HelpRow> rows = helpRows();
    ASSERT_FALSE(rows.empty());
    const HelpRow& rolls = rows.front();
    for (const KeyBinding& binding : keyBindings()) {
        const bool roll = binding.action == Action::RollLeft || binding.action == Action::RollRight ||
                          binding.action == Action::RollUp || binding.action == Action::RollDown;
        if (!roll) continue;
        const std::string name = keyName(binding.key);
        const std::string named = name.size() == 1 ? name : "Arrows";
        EXPECT_NE(rolls.keys.find(named), std::string::npos) << name;
    }
    EXPECT_NE(rolls.pad.find("D-pad"), std::string::npos);
    EXPECT_NE(rolls.pad.find("left stick"), std::string::npos);
    // The editor's own rows are the editor's to show.
    std::size_t editorRows = 0;
    for (const ControlsRow& row : controlsRows()) editorRows += row.inEditor ? 1 : 0;
    EXPECT_GT(editorRows, 0u);
    // The three render aids share a row as the rolls do.
    EXPECT_EQ(rows.size(), controlsRows().size() - 3 - 2 - editorRows);
    const auto renderAids = std::find_if(rows.begin(), rows.end(),
                                         [](const HelpRow& row) { return row.keys.find("F3") != std::string::npos; });
    ASSERT_NE(renderAids, rows.end());
    for (const Action aid : {Action::Wireframe, Action::Filtering, Action::Blending}) {
        for (const KeyBinding& binding : keyBindings()) {
            if (binding.action != aid) continue;
            EXPECT_NE(renderAids->keys.find(keyName(binding.key)), std::string::npos);
        }
    }
}

TEST(HelpLayout, KeysAndLegendFitTheWindowSideBySide) {
    const std::vector<HelpRow> rows = gameSizedRows();
    const HelpPage help = layoutHelp(rows, tileLegend(), tenPixelsEach, lineHeight, windowWidth, windowHeight);
    EXPECT_EQ(pageFault(help.page), "");
    EXPECT_EQ(help.rowsShown, rows.size());
    EXPECT_FALSE(hasText(help.page, "More keys: tumbleford --help"));

    ASSERT_EQ(help.page.swatches.size(), tileLegend().size());
    float keysRight = 0.0f;
    for (const PageText& text : help.page.texts) {
        if (text.box.left < help.page.swatches.front().box.left) keysRight = std::max(keysRight, text.box.right);
    }
    EXPECT_LT(keysRight, help.page.swatches.front().box.left) << "the keys stay left of the legend";
    for (std::size_t entry = 0; entry < tileLegend().size(); ++entry) {
        const PageSwatch& swatch = help.page.swatches[entry];
        EXPECT_EQ(swatch.texturePath, tileLegend()[entry].texturePath);
        // The entry's first words start on the swatch's top, to its right.
        bool besideIt = false;
        for (const PageText& text : help.page.texts) {
            besideIt |= text.box.top == swatch.box.top && text.box.left > swatch.box.right &&
                        tileLegend()[entry].words.rfind(text.text, 0) == 0;
        }
        EXPECT_TRUE(besideIt) << tileLegend()[entry].words;
    }
}

TEST(HelpLayout, RowsThatDoNotFitGiveWayToANoteOnWhereTheKeysAre) {
    std::vector<HelpRow> rows = gameSizedRows();
    rows.insert(rows.end(), rows.begin(), rows.end());
    const HelpPage help = layoutHelp(rows, tileLegend(), tenPixelsEach, lineHeight, windowWidth, windowHeight);
    EXPECT_EQ(pageFault(help.page), "");
    EXPECT_GT(help.rowsShown, 10u);
    EXPECT_LT(help.rowsShown, rows.size());
    EXPECT_TRUE(hasText(help.page, "More keys: tumbleford --help"));
}

BoardMenu menuOf(std::size_t boards, std::size_t current) {
    BoardsReached reached(boards);
    for (std::size_t board = 0; board < boards; board += 2) reached.markCompleted(board);
    return BoardMenu(reached, boards, current, [](std::size_t board) {
        BoardFacts facts;
        facts.par = 100 + static_cast<int>(board);  // three digits: the widest par of a 50 x 50 board's
        facts.best = 100 + static_cast<int>(board);
        return facts;
    });
}

// Each board's number, as its row shows it.
std::vector<std::size_t> boardsShown(const OverlayPage& page, std::size_t boards) {
    std::vector<std::size_t> shown;
    for (std::size_t board = 0; board < boards; ++board) {
        if (hasText(page, std::to_string(board + 1))) shown.push_back(board);
    }
    return shown;
}

TEST(BoardListLayout, EveryBoardOfAPackOfUpToFiftyShowsInTheWindow) {
    for (std::size_t boards : {1u, 16u, 33u, 50u}) {
        const std::size_t current = boards - 1;
        const BoardListPage list =
            layoutBoardList(menuOf(boards, current), tenPixelsEach, lineHeight, windowWidth, windowHeight);
        EXPECT_EQ(pageFault(list.page), "") << boards << " boards";
        EXPECT_EQ(list.first, 0u);
        EXPECT_EQ(list.count, boards);
        EXPECT_EQ(boardsShown(list.page, boards).size(), boards) << boards << " boards";
        ASSERT_EQ(list.page.frames.size(), 1u) << "one frame, round the selection";
        EXPECT_TRUE(list.page.panel.contains(list.page.frames.front()));
    }
}

TEST(BoardListLayout, ALongerPackShowsAWindowOfRowsAroundTheSelection) {
    constexpr std::size_t boards = 300;
    for (std::size_t current : {0u, 150u, 299u}) {
        const BoardListPage list =
            layoutBoardList(menuOf(boards, current), tenPixelsEach, lineHeight, windowWidth, windowHeight);
        EXPECT_EQ(pageFault(list.page), "") << "selection on " << current;
        EXPECT_LT(list.count, boards);
        EXPECT_LE(list.first, current);
        EXPECT_LT(current, list.first + list.count);
        EXPECT_TRUE(hasText(list.page, std::to_string(current + 1))) << current;
    }
}

// Every overlay's page fits the picture, nothing over anything else, with
// the font the game ships for the picture's height, at every shape the
// game is shown in from 480 lines up. Where the help's rows cannot all fit
// (a phone held upright), the note on where the keys are shows instead.
// The second page: each of the player's boards by name with its par, the
// selection framed; with none, a line on how to make one.
TEST(BoardListLayout, YourBoardsPageListsNamesAndParsOrSaysHowToMakeOne) {
    BoardMenu menu = menuOf(16, 0);
    menu.showYourBoards(true);
    const BoardListPage empty = layoutBoardList(menu, tenPixelsEach, lineHeight, windowWidth, windowHeight);
    EXPECT_EQ(pageFault(empty.page), "");
    EXPECT_TRUE(hasText(empty.page, "Your boards"));
    EXPECT_TRUE(empty.page.frames.empty());
    bool told = false;
    for (const PageText& text : empty.page.texts) told = told || text.text.find("Ctrl+S") != std::string::npos;
    EXPECT_TRUE(told);

    std::vector<YourBoardRow> rows;
    for (int board = 0; board < 60; ++board)
        rows.push_back({"board " + std::to_string(board), board % 3 ? std::optional<int>(board) : std::nullopt});
    menu.setYourBoards(rows);
    for (int down = 0; down < 45; ++down) menu.selectNext();
    const BoardListPage list = layoutBoardList(menu, tenPixelsEach, lineHeight, windowWidth, windowHeight);
    EXPECT_EQ(pageFault(list.page), "");
    EXPECT_LE(list.first, 45u);
    EXPECT_LT(45u, list.first + list.count);
    EXPECT_TRUE(hasText(list.page, "board 45"));
    EXPECT_TRUE(hasText(list.page, "unsolvable"));
    EXPECT_TRUE(hasText(list.page, "par 46"));
    EXPECT_FALSE(hasText(list.page, "Boards")) << "the pack's title is on its own page";
    ASSERT_EQ(list.page.frames.size(), 1u);
    const PixelRect& frame = list.page.frames.front();
    bool framed = false;
    for (const PageText& text : list.page.texts)
        framed = framed || (text.text == "board 45" && frame.contains(text.box));
    EXPECT_TRUE(framed) << "the frame is round the selected board";
}

TEST(OverlayLayout, PagesFitEveryShapeWithTheShippedFont) {
    for (const PictureShape& shape : pictureShapes) {
        for (const int lines : {480, 768, 1440, 2160}) {
            const int pictureWidth = pictureOfShape(shape, lines).width;
            SCOPED_TRACE(testing::Message() << shape.name << " " << pictureWidth << "x" << lines);
            const std::string metricsPath =
                std::string(TUMBLEFORD_DATA_DIR) + "/" + hudFontMetricsPath(hudFontPixelHeightFor(lines));
            if (!std::ifstream(metricsPath)) GTEST_SKIP() << metricsPath << " is not generated";
            std::string error;
            const std::optional<FontAtlas> font = readFontMetrics(metricsPath, &error);
            ASSERT_TRUE(font.has_value()) << error;
            const TextWidth widthOf = [&](const std::string& text) { return textWidth(*font, text); };
            const PixelRect picture{0.0f, 0.0f, static_cast<float>(pictureWidth), static_cast<float>(lines)};

            const HelpPage help = layoutHelp(helpRows(), tileLegend(), widthOf, font->lineHeight, pictureWidth, lines);
            EXPECT_EQ(pageFault(help.page, picture), "") << "help";
            EXPECT_GT(help.rowsShown, 0u);
            EXPECT_EQ(hasText(help.page, "More keys: tumbleford --help"), help.rowsShown < helpRows().size());
            if (shape.width * 3 >= shape.height * 4) {
                EXPECT_EQ(help.rowsShown, helpRows().size()) << "every row at 4:3 and wider";
                EXPECT_EQ(help.page.swatches.size(), tileLegend().size()) << "the whole legend at 4:3 and wider";
            }

            for (const std::size_t boards : {16u, 50u}) {
                const BoardListPage list =
                    layoutBoardList(menuOf(boards, boards - 1), widthOf, font->lineHeight, pictureWidth, lines);
                EXPECT_EQ(pageFault(list.page, picture), "") << boards << " boards";
                EXPECT_GT(list.count, 0u);
                EXPECT_TRUE(hasText(list.page, std::to_string(boards))) << "the selected board shows";
            }
        }
    }
}

}  // namespace
