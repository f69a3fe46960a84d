/*
 * Checks parseCommandLine against tables of argument lists. Each row gives the arguments and the
 * text the complaint must hold, and each loop parses the row afresh. Rows that play go on to check
 * the fields their table names: the window, the level list, the board code, the endless seed or
 * the edited file. Refused rows stop at the action and the complaint. An empty complaintHas
 * matches any complaint, because find of an empty string returns 0, so for those rows the action
 * check alone rules out a refusal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Action = CommandLine::Action;
using Mode = WindowRequest::Mode;

// One row of the first table. The window fields may be left out, and then default to the designed
// window.
struct LineCase {
    std::vector<std::string> arguments;
    Action action;
    // Counts from zero, so --level 1 gives 0 and --level 16 gives 15. It is checked on every row,
    // refused ones included, and those rows expect 0.
    std::size_t startBoard;
    // Text the complaint must contain. It is empty for rows that play, where any complaint passes
    // the find.
    const char* complaintHas;
    // The window asked for: the design's 1024 x 768 unless said.
    Mode window = Mode::Designed;
    int width = 1024;
    int height = 768;
};

// Each row is parsed on its own. The sized rows mark the range both ways: 240x16384 plays, while
// 239 wide is refused with its range and 16385 high is refused with the whole argument quoted. A
// second window of either kind is refused, and so is a value given to --fullscreen.
const LineCase lineCases[] = {
    {{}, Action::Play, 0, ""},
    {{"--level", "1"}, Action::Play, 0, ""},
    {{"--level", "16"}, Action::Play, 15, ""},
    {{"--level=3"}, Action::Play, 2, ""},
    {{"--help"}, Action::Help, 0, ""},
    {{"--level", "2", "--version"}, Action::Version, 1, ""},
    {{"--level"}, Action::Refuse, 0, "needs a board number"},
    {{"--level", "0"}, Action::Refuse, 0, "not '0'"},
    {{"--level", "-3"}, Action::Refuse, 0, "not '-3'"},
    {{"--level", "2x"}, Action::Refuse, 0, "not '2x'"},
    {{"--level", "99999999999999999999"}, Action::Refuse, 0, "from 1"},
    {{"--level="}, Action::Refuse, 0, "not ''"},
    {{"levels.data"}, Action::Refuse, 0, "unknown option 'levels.data'"},
    // Window modes, alone and with a start board, and sizes at and past
    // their limits.
    {{"--window", "1280x720"}, Action::Play, 0, "", Mode::Sized, 1280, 720},
    {{"--level", "4", "--window=1600x900"}, Action::Play, 3, "", Mode::Sized, 1600, 900},
    {{"--window", "240x16384"}, Action::Play, 0, "", Mode::Sized, 240, 16384},
    {{"--fullscreen", "--level", "2"}, Action::Play, 1, "", Mode::FullScreen},
    {{"--window"}, Action::Refuse, 0, "--window needs a size WxH"},
    {{"--window", "1280"}, Action::Refuse, 0, "not '1280'"},
    {{"--window", "1280x"}, Action::Refuse, 0, "not '1280x'"},
    {{"--window", "x720"}, Action::Refuse, 0, "not 'x720'"},
    {{"--window", "1280x720x2"}, Action::Refuse, 0, "not '1280x720x2'"},
    {{"--window", "1280 x 720"}, Action::Refuse, 0, "not '1280 x 720'"},
    {{"--window", "-1280x720"}, Action::Refuse, 0, "not '-1280x720'"},
    {{"--window", "239x720"}, Action::Refuse, 0, "from 240 to 16384"},
    {{"--window", "1280x16385"}, Action::Refuse, 0, "not '1280x16385'"},
    {{"--window", "99999999999999999999x720"}, Action::Refuse, 0, "not '99999999999999999999x720'"},
    {{"--window=1280x720", "--fullscreen"}, Action::Refuse, 0, "one window only"},
    {{"--window", "800x600", "--window", "1280x720"}, Action::Refuse, 0, "one window only"},
    {{"--fullscreen=yes"}, Action::Refuse, 0, "unknown option '--fullscreen=yes'"},
};

// Each argument is followed by one space, so {"--level", "2"} gives "--level 2 ". The result is
// used only in failure messages.
std::string joinedArguments(const std::vector<std::string>& arguments) {
    std::string joined;
    for (const std::string& argument : arguments) joined += argument + " ";
    return joined;
}

// The line parsed: refused with complaintHas in its complaint when that is
// not empty (none then), else played.
std::optional<CommandLine> playedOrRefused(const std::vector<std::string>& arguments, const char* complaintHas) {
    const CommandLine line = parseCommandLine(arguments);
    // The expected action is read from complaintHas alone: non-empty means Refuse and empty means
    // Play. Help and Version cannot be expected through this helper.
    const bool refused = *complaintHas != '\0';
    EXPECT_EQ(line.action, refused ? Action::Refuse : Action::Play) << joinedArguments(arguments);
    EXPECT_NE(line.complaint.find(complaintHas), std::string::npos)
        << joinedArguments(arguments) << ": " << line.complaint;
    // A refused line yields nothing, so callers skip their field checks with one test.
    if (refused) return std::nullopt;
    return line;
}

TEST(CommandLine, OptionsAddToTheDesignedStartAndBadOnesAreRefusedWithAReason) {
    for (const LineCase& c : lineCases) {
        std::string joined;
        // Builds the same text as joinedArguments.
        for (const std::string& argument : c.arguments) joined += argument + " ";
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << joined;
        EXPECT_EQ(line.startBoard, c.startBoard) << joined;
        EXPECT_NE(line.complaint.find(c.complaintHas), std::string::npos) << joined << ": " << line.complaint;
        // A refused line's window is never compared, so refused rows need no window values.
        if (c.action == Action::Refuse) continue;
        EXPECT_EQ(line.window.mode, c.window) << joined;
        EXPECT_EQ(line.window.width, c.width) << joined;
        EXPECT_EQ(line.window.height, c.height) << joined;
    }
}

// What to play: a list, one board by its code or an endless run, one of
// them at most; --level goes with a list only.
TEST(CommandLine, LevelsBoardAndEndlessEachNameWhatToPlayAndExcludeTheOthers) {
    // An empty levelList means no list. boardCode tells no board apart from an empty code:
    // --board= gives "" while no --board gives nullopt.
    struct Case {
        std::vector<std::string> arguments;
        const char* levelList;
        std::optional<std::string> boardCode;
        std::size_t startBoard;
        const char* complaintHas;
    };
    // A board code is kept as given, even empty or with spaces. Only how --board pairs with
    // --levels, --endless, --level or a second --board is judged here.
    const Case cases[] = {
        {{"--levels", "mine.list"}, "mine.list", std::nullopt, 0, ""},
        {{"--levels=dir/my list", "--level", "3"}, "dir/my list", std::nullopt, 2, ""},
        {{"--level=2", "--levels", "mine.list", "--window", "800x600"}, "mine.list", std::nullopt, 1, ""},
        {{"--board", "BXYZ"}, "", "BXYZ", 0, ""},
        {{"--fullscreen", "--board=B-_a"}, "", "B-_a", 0, ""},
        // The code is read when the game starts, with the reader's own line.
        {{"--board", "not a code"}, "", "not a code", 0, ""},
        {{"--board="}, "", "", 0, ""},
        {{"--levels"}, "", std::nullopt, 0, "--levels needs a level list file"},
        {{"--levels="}, "", std::nullopt, 0, "not ''"},
        {{"--board"}, "", std::nullopt, 0, "--board needs a board code"},
        {{"--levels", "a", "--levels", "b"}, "", std::nullopt, 0, "one list only"},
        {{"--board", "B1", "--board", "B2"}, "", std::nullopt, 0, "one board only"},
        {{"--board", "B1", "--levels", "a"}, "", std::nullopt, 0, "--board and --levels"},
        {{"--levels", "a", "--board=B1"}, "", std::nullopt, 0, "--board and --levels"},
        {{"--board", "B1", "--endless", "7"}, "", std::nullopt, 0, "--board and --endless"},
        {{"--endless", "--levels", "a"}, "", std::nullopt, 0, "--levels and --endless"},
        {{"--board", "B1", "--level", "1"}, "", std::nullopt, 0, "--level and --board"},
        {{"--levels", "a", "--level", "0"}, "", std::nullopt, 0, "not '0'"},
    };
    for (const Case& c : cases) {
        const std::string joined = joinedArguments(c.arguments);
        const std::optional<CommandLine> line = playedOrRefused(c.arguments, c.complaintHas);
        if (!line) continue;
        EXPECT_EQ(line->levelList, c.levelList) << joined;
        EXPECT_EQ(line->boardCode, c.boardCode) << joined;
        EXPECT_EQ(line->startBoard, c.startBoard) << joined;
        // No played row here asks for --endless, so each must leave it off.
        EXPECT_FALSE(line->endless) << joined;
    }
}

// --endless with a seed, without one, and against --level.
TEST(CommandLine, EndlessTakesAnOptionalSeedAndNoStartBoard) {
    struct Case {
        std::vector<std::string> arguments;
        bool endless;
        std::optional<std::uint64_t> seed;
        const char* complaintHas;
    };
    // Seeds span the whole of uint64: 18446744073709551615 is UINT64_MAX and plays, one more is
    // refused. --endless takes the next argument as its seed unless it is another option.
    const Case cases[] = {
        {{"--endless", "7"}, true, 7, ""},
        {{"--endless=0"}, true, 0, ""},
        {{"--endless", "18446744073709551615"}, true, UINT64_MAX, ""},
        {{"--endless"}, true, std::nullopt, ""},
        {{"--endless", "--fullscreen"}, true, std::nullopt, ""},
        {{"--window", "800x600", "--endless", "12"}, true, 12, ""},
        {{"--endless", "18446744073709551616"}, false, std::nullopt, "not '18446744073709551616'"},
        {{"--endless", "seven"}, false, std::nullopt, "not 'seven'"},
        {{"--endless="}, false, std::nullopt, "not ''"},
        {{"--endless", "7", "--level", "2"}, false, std::nullopt, "--level and --endless"},
        {{"--level=2", "--endless"}, false, std::nullopt, "--level and --endless"},
        {{"--endless", "--endless", "3"}, false, std::nullopt, "one run only"},
    };
    for (const Case& c : cases) {
        const std::string joined = joinedArguments(c.arguments);
        const std::optional<CommandLine> line = playedOrRefused(c.arguments, c.complaintHas);
        if (!line) continue;
        EXPECT_EQ(line->endless, c.endless) << joined;
        // A run without a seed must leave endlessSeed empty, not 0, since --endless=0 asks for
        // seed 0.
        EXPECT_EQ(line->endlessSeed, c.seed) << joined;
    }
    // The table has no played row without --endless, so this checks that a plain --level line
    // leaves it off.
    EXPECT_FALSE(parseCommandLine({"--level", "2"}).endless);
}

// --edit starts in the editor, on a file's board when one follows, and
// takes no start board or run of its own; a code's board goes with it.
TEST(CommandLine, EditTakesAnOptionalFile) {
    struct Case {
        std::vector<std::string> arguments;
        std::string file;
        const char* complaintHas;
    };
    // An option after --edit is not taken as its file, as the --window and --board rows show.
    // --edit plays alongside --board or --levels but is refused with --level or --endless.
    const Case cases[] = {
        {{"--edit"}, "", ""},
        {{"--edit", "my board.txt"}, "my board.txt", ""},
        {{"--edit", "--window", "800x600"}, "", ""},
        {{"--fullscreen", "--edit", "b.txt"}, "b.txt", ""},
        {{"--edit", "--board", "B1"}, "", ""},
        {{"--edit", "--levels", "mine.list"}, "", ""},
        {{"--edit", "--level", "2"}, "", "the editor starts on its own board"},
        {{"--endless", "7", "--edit"}, "", "the editor starts on its own board"},
        {{"--edit", "a.txt", "--edit", "b.txt"}, "", "one board only"},
    };
    for (const Case& c : cases) {
        const std::string joined = joinedArguments(c.arguments);
        const std::optional<CommandLine> line = playedOrRefused(c.arguments, c.complaintHas);
        if (!line) continue;
        // Every played row here asks for the editor.
        EXPECT_TRUE(line->edit) << joined;
        EXPECT_EQ(line->editedFile, c.file) << joined;
    }
    // A line without --edit leaves edit off.
    EXPECT_FALSE(parseCommandLine({"--level", "2"}).edit);
}

}  // namespace
