/*
 * Tests BoardEditor, which drives a board edit from pointer frames and actions and keeps a view
 * centre, a typed name and a saved flag. It also tests the saved-boards helpers, which write level
 * files and list them. Pointer cases feed frames through onPointer, then check the board and what
 * one undo leaves. The remaining tests check revisions, which actions the editor takes and what it
 * asks of the game when editing and trying, and prompts for unsaved changes. They also cover view
 * bounds, name typing, and saving into a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/LevelFileReader.h"
#include "editor/BoardEditor.h"
#include "editor/SavedBoards.h"
#include "input/KeyCodes.h"
#include "tests/unit/BoardArt.h"

namespace {

using Art = std::vector<std::string>;

// One frame of the pointer: the cell under it and its buttons.
struct Frame {
    // No cell means the pointer is off the grid.
    std::optional<GridCell> cell;
    bool left = false;
    bool right = false;
    bool shift = false;
};

// Only the top-left width x depth cells are drawn. Each type indexes ".#FWSGC", so it must lie
// between 0 and 6.
Art rowsOf(const BoardLayout& board, int width, int depth) {
    Art rows(static_cast<std::size_t>(depth), std::string(static_cast<std::size_t>(width), '.'));
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < depth; ++z) {
            rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)] = ".#FWSGC"[board.typeAt(x, z)];
        }
    }
    return rows;
}

// What the pointer leaves on a board, frame by frame, and what one undo
// then leaves: a stroke is one step however many frames it took.
TEST(BoardEditor, PointerStrokesPaintEraseAndTurn) {
    struct Case {
        const char* name;
        Art before;
        // No tile means the editor's own starting tile, which the first case shows to be stone.
        std::optional<Action> tile;  // chosen before the frames
        std::vector<Frame> frames;
        Art after;
        Art afterUndo;
        // pointerTurnsView is expected true only on frames where the left button is also down.
        bool turnsView = false;  // while the left button is down
    };
    const Case cases[] = {
        {"a left drag paints every cell it crosses",
         {"......"},
         std::nullopt,
         {{GridCell{0, 0}, true}, {GridCell{3, 0}, true}, {GridCell{5, 0}, true}, {GridCell{5, 0}, false}},
         {"######"},
         {"......"}},
        {"a click paints one cell with the chosen tile",
         {"##.."},
         Action::PaintFire,
         {{GridCell{2, 0}, true}, {GridCell{2, 0}, false}},
         {"##F."},
         {"##.."}},
        {"a right drag erases",
         {"S###G"},
         std::nullopt,
         {{GridCell{1, 0}, false, true}, {GridCell{3, 0}, false, true}, {std::nullopt, false, false}},
         {"S...G"},
         {"S###G"}},
        {"Shift with the left button turns the view and paints nothing",
         {"...."},
         std::nullopt,
         {{GridCell{0, 0}, true, false, true}, {GridCell{3, 0}, true, false, true}, {GridCell{3, 0}}},
         {"...."},
         {"...."},
         true},
        {"Shift pressed during a stroke does not end it",
         {"...."},
         std::nullopt,
         {{GridCell{0, 0}, true}, {GridCell{3, 0}, true, false, true}, {GridCell{3, 0}}},
         {"####"},
         {"...."}},
        {"a drag that leaves the grid goes on where it comes back",
         {"....", "...."},
         std::nullopt,
         {{GridCell{0, 0}, true}, {std::nullopt, true}, {GridCell{0, 1}, true}, {GridCell{3, 1}, true}, {}},
         {"#...", "####"},
         {"....", "...."}},
        {"a start dragged leaves no trail",
         {"S###"},
         Action::PaintStart,
         {{GridCell{1, 0}, true}, {GridCell{3, 0}, true}, {}},
         {"###S"},
         {"S###"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The editor takes a board, a name and the cell the view is centred on.
        BoardEditor editor(boardFromArt(c.before), "board", {0, 0});
        if (c.tile) editor.onAction(*c.tile);
        for (const Frame& frame : c.frames) {
            // pointerTurnsView is asked before each frame, with that frame's buttons.
            EXPECT_EQ(editor.pointerTurnsView(frame.left, frame.shift), c.turnsView && frame.left);
            editor.onPointer(frame.cell, frame.left, frame.right, frame.shift);
        }
        // The art's size comes from `before`, so cells outside it are not compared.
        const int width = static_cast<int>(c.before.front().size());
        const int depth = static_cast<int>(c.before.size());
        EXPECT_EQ(rowsOf(editor.board(), width, depth), c.after);
        editor.onAction(Action::Undo);
        EXPECT_EQ(rowsOf(editor.board(), width, depth), c.afterUndo);
    }
}

TEST(BoardEditor, TheBoardShownChangesWithEveryFrameOfAStrokeAndOnlyThen) {
    BoardEditor editor(BoardLayout{}, "board", {0, 0});
    // The revision rises whenever the board shown changes.
    std::uint64_t revision = editor.boardRevision();
    editor.onPointer(GridCell{0, 0}, true, false, false);
    EXPECT_GT(editor.boardRevision(), revision) << "the first cell shows before the button is let go";
    revision = editor.boardRevision();
    editor.onPointer(GridCell{0, 0}, true, false, false);
    EXPECT_EQ(editor.boardRevision(), revision) << "a pointer that stays changes nothing";
    editor.onPointer(GridCell{2, 0}, true, false, false);
    EXPECT_GT(editor.boardRevision(), revision);
    editor.onPointer(GridCell{2, 0}, false, false, false);
    revision = editor.boardRevision();
    // (1,0) was painted by the line from (0,0) to (2,0), so the tap finds stone already there.
    editor.onTap(GridCell{1, 0});
    EXPECT_EQ(editor.boardRevision(), revision) << "painting stone on stone is no change";
    editor.onAction(Action::Undo);
    EXPECT_GT(editor.boardRevision(), revision);
    // Undo takes back the whole stroke, its first cell included.
    EXPECT_EQ(editor.board().typeAt(0, 0), SquareType::Empty);
}

// Which actions the editor takes, and what it asks of the game, in each mode.
TEST(BoardEditor, TakesTheBoardsActionsAndLeavesTheRestToTheGame) {
    using Request = BoardEditor::Request;
    struct Case {
        Action action;
        bool taken;
        Request request;
    };
    BoardEditor editor(boardFromArt({"S##G"}), "board", {10, 10});
    // Edit and Quit ask to leave at once because the board is unchanged. Boards, NextBoard,
    // Restart and Hint are taken and ask nothing. Actions not taken are left to the game.
    const Case editing[] = {
        {Action::PlayEdit, true, Request::Play},     {Action::SaveBoard, true, Request::Save},
        {Action::CopyCode, true, Request::CopyCode}, {Action::Edit, true, Request::Leave},
        {Action::Quit, true, Request::Leave},        {Action::Boards, true, Request::None},
        {Action::NextBoard, true, Request::None},    {Action::Restart, true, Request::None},
        {Action::Hint, true, Request::None},         {Action::Help, false, Request::None},
        {Action::Mute, false, Request::None},        {Action::CameraReset, false, Request::None},
        {Action::FullScreen, false, Request::None},  {Action::Display, false, Request::None},
    };
    for (const Case& c : editing) {
        const BoardEditor::Outcome outcome = editor.onAction(c.action);
        EXPECT_EQ(outcome.taken, c.taken) << static_cast<int>(c.action);
        EXPECT_EQ(outcome.request, c.request) << static_cast<int>(c.action);
    }
    editor.setMode(BoardEditor::Mode::Trying);
    const Case trying[] = {
        {Action::Edit, true, Request::BackToEdit}, {Action::Quit, true, Request::BackToEdit},
        {Action::RollLeft, false, Request::None},  {Action::Undo, false, Request::None},
        {Action::Hint, false, Request::None},      {Action::PaintFire, false, Request::None},
        {Action::PlayEdit, false, Request::None},  {Action::SaveBoard, false, Request::None},
    };
    for (const Case& c : trying) {
        const BoardEditor::Outcome outcome = editor.onAction(c.action);
        EXPECT_EQ(outcome.taken, c.taken) << static_cast<int>(c.action);
        EXPECT_EQ(outcome.request, c.request) << static_cast<int>(c.action);
    }
    // The pointer edits nothing while the board is tried, and the view turns.
    editor.onPointer(GridCell{1, 0}, false, true, false);
    editor.onPointer(GridCell{1, 0}, false, false, false);
    EXPECT_EQ(editor.board().typeAt(1, 0), SquareType::Stone);
    EXPECT_TRUE(editor.pointerTurnsView(true, false));
}

// A changed board is not left on one key: the first says it is not saved.
TEST(BoardEditor, LeavingAChangedBoardAsksTwiceUntilItIsSaved) {
    using Request = BoardEditor::Request;
    BoardEditor editor(boardFromArt({"S##G"}), "board", {0, 0});
    EXPECT_EQ(editor.onAction(Action::Quit).request, Request::Leave) << "unchanged: leaves at once";
    // Tapping an empty cell paints it with stone, the editor's starting tile, so the board is now
    // changed.
    editor.onTap({4, 0});
    EXPECT_EQ(editor.onAction(Action::Edit).request, Request::None);
    EXPECT_NE(editor.notice().find("Not saved"), std::string::npos);
    editor.onTap({5, 0});
    EXPECT_EQ(editor.onAction(Action::Quit).request, Request::None) << "an edit between asks again";
    // The second Quit in a row leaves, with nothing edited in between.
    EXPECT_EQ(editor.onAction(Action::Quit).request, Request::Leave);
    editor.markSaved();
    EXPECT_EQ(editor.onAction(Action::Edit).request, Request::Leave) << "saved: leaves at once";
    editor.onAction(Action::Undo);
    // Undo after a save makes the board unsaved again.
    EXPECT_TRUE(editor.unsaved()) << "an undo after the save changes the board too";
}

TEST(BoardEditor, TheArrowsMoveTheViewWithinTheGridAndPlayNeedsAStart) {
    BoardEditor editor(boardFromArt({"##G"}), "board", {0, 1});
    // From (0,1), left stays at x = 0 and two ups stop at z = 0.
    editor.onAction(Action::RollLeft);
    editor.onAction(Action::RollUp);
    editor.onAction(Action::RollUp);
    EXPECT_EQ(editor.viewCentre(), (GridCell{0, 0}));
    // However many presses, x stops at gridSize - 1. One down then moves z by one.
    for (int i = 0; i < gridSize + 5; ++i) editor.onAction(Action::RollRight);
    editor.onAction(Action::RollDown);
    EXPECT_EQ(editor.viewCentre(), (GridCell{gridSize - 1, 1}));

    const BoardEditor::Outcome noStart = editor.onAction(Action::PlayEdit);
    EXPECT_EQ(noStart.request, BoardEditor::Request::None);
    EXPECT_EQ(editor.notice(), "No start to play from");
    editor.onAction(Action::PaintStart);
    editor.onTap({0, 0});
    EXPECT_EQ(editor.notice(), "") << "an edit clears the last notice";
    EXPECT_EQ(editor.onAction(Action::PlayEdit).request, BoardEditor::Request::Play);
}

TEST(BoardEditor, TypingTheNameKeepsWhatANameMayHold) {
    struct Case {
        const char* typed;  // characters; '<' is Backspace
        int endKey;
        std::string name;
    };
    // Five Backspaces clear the starting name "board". Spaces are trimmed, '/', '\\' and '.' are
    // dropped, and Escape or a blank name keeps "board". Typing with no Backspace appends, and a
    // name stops at 40 characters: "board" plus 35.
    const Case cases[] = {
        {"<<<<<Lake 2", keys::Enter, "Lake 2"},
        {"<<<<<  spaced  ", keys::Enter, "spaced"},
        {"<<<<<a/b\\c.d", keys::Enter, "abcd"},
        {"<<<<<x", keys::Escape, "board"},
        {"<<<<<   ", keys::Enter, "board"},
        {"-run_1", keys::KeypadEnter, "board-run_1"},
        {"0123456789012345678901234567890123456789xyz", keys::Enter, "board01234567890123456789012345678901234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        BoardEditor editor(BoardLayout{}, "board", {0, 0});
        EXPECT_FALSE(editor.typingName());
        editor.onAction(Action::RenameBoard);
        ASSERT_TRUE(editor.typingName());
        for (const char* typed = c.typed; *typed != '\0'; ++typed) {
            if (*typed == '<') {
                editor.onNameKey(keys::Backspace);
            } else {
                // The character is passed as its unsigned byte value.
                editor.onCharacter(static_cast<unsigned char>(*typed));
            }
        }
        editor.onNameKey(c.endKey);
        EXPECT_FALSE(editor.typingName());
        EXPECT_EQ(editor.name(), c.name);
    }
}

class SavedBoardsTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder name carries the random seed and the test's name, so tests do not share one.
        // It is removed before each test and after it.
        folder = std::filesystem::temp_directory_path() /
                 ("tumbleford-saved-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<std::string> listed() const {
        std::vector<std::string> paths;
        // The list file savedBoardsList names for the folder, read one path per line.
        std::ifstream list(savedBoardsList(folder.string()));
        for (std::string line; std::getline(list, line);) paths.push_back(line);
        return paths;
    }

    std::filesystem::path folder;
};

TEST_F(SavedBoardsTest, ASavedBoardReadsBackAndIsListedOnceUnderItsName) {
    const BoardLayout first = boardFromArt({"S#FW", "C##G"});
    const BoardSave saved = saveBoard((folder / "levels").string(), "My board", first);
    ASSERT_TRUE(saved.saved()) << saved.problem;
    // The name's space becomes '-' in the file name.
    EXPECT_EQ(saved.path, (folder / "levels" / "My-board.txt").string());
    const BoardLayout read = BoardLayout::fromContent(readLevelFile(saved.path));
    EXPECT_EQ(read.types, first.types);
    EXPECT_EQ(read.start, first.start);
    EXPECT_EQ(read.goal, first.goal);

    folder /= "levels";
    const BoardLayout changed = boardFromArt({"S##G"});
    // Saving "My board" again replaces its file. The list below still names it once, ahead of
    // "second".
    ASSERT_TRUE(saveBoard(folder.string(), "My board", changed).saved());
    ASSERT_TRUE(saveBoard(folder.string(), "second", changed).saved());
    EXPECT_EQ(listed(),
              (std::vector<std::string>{(folder / "My-board.txt").string(), (folder / "second.txt").string()}));
    EXPECT_EQ(BoardLayout::fromContent(readLevelFile((folder / "My-board.txt").string())).types, changed.types);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // No file with ".tmp" in its name is left after the saves.
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(SavedBoardsTest, AListThatCannotBeReadIsLeftAloneAndTheSaveSaysSo) {
    // A folder stands where the list file would go, so the list cannot be read or written.
    std::filesystem::create_directories(folder / "levels.data");
    const BoardSave saved = saveBoard(folder.string(), "board", boardFromArt({"S##G"}));
    EXPECT_FALSE(saved.saved());
    EXPECT_NE(saved.problem.find("levels.data"), std::string::npos) << saved.problem;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "levels.data"));
}

TEST(SavedBoards, FileNamesAndTheFolderFollowTheProgressFile) {
    EXPECT_EQ(savedBoardFileName("Lake 2"), "Lake-2.txt");
    // Each '.' and '/' becomes '-', so "../../" gives six dashes.
    EXPECT_EQ(savedBoardFileName("../../etc/passwd"), "------etc-passwd.txt");
    EXPECT_EQ(savedBoardFileName("  "), "board.txt");
    const auto lookup = [](const char* xdg, const char* home) {
        return [xdg, home](const char* name) { return std::string(name) == "XDG_DATA_HOME" ? xdg : home; };
    };
    EXPECT_EQ(savedBoardsFolder(lookup("/data", "/home/a")).path, "/data/tumbleford/levels");
    EXPECT_EQ(savedBoardsFolder(lookup(nullptr, "/home/a")).path, "/home/a/.local/share/tumbleford/levels");
    // A relative XDG_DATA_HOME is not used, and with no HOME there is no folder, only a problem.
    const SavedBoardsFolder none = savedBoardsFolder(lookup("relative", nullptr));
    EXPECT_FALSE(none.path);
    EXPECT_FALSE(none.problem.empty());
}

}  // namespace
