/*
 * Turns the program's arguments into a CommandLine: what to play (a level list, one board code, an
 * endless run or the editor), the start board and the window. parseCommandLine walks the arguments
 * once, trying each option in turn through optionValue, which accepts both "--name VALUE" and
 * "--name=VALUE" and moves the shared index past a separate value. The first bad or repeated
 * option ends the walk with a Refuse result that carries the complaint, while --help and --version
 * return as soon as they are reached. Clashes between options are checked only after the walk, so
 * their order on the line does not matter. commandLineUsage prints the window limits from the same
 * constants that parseWindowSize checks.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "generator/BoardGenerator.h"
#include "input/ActionTable.h"

namespace {

// Boards far past any list still parse; the game says the board is missing.
constexpr long largestBoardNumber = 1000000;
// A window side below this leaves the display's text no room; above it,
// GL's largest viewport on common drivers.
constexpr long smallestWindowSide = 240;
constexpr long largestWindowSide = 16384;

}  // namespace

std::string commandLineUsage() {
    return "usage: tumbleford [--levels LISTFILE] [--level N] [--window WxH | --fullscreen]\n"
           "       tumbleford --board CODE [--window WxH | --fullscreen]\n"
           "       tumbleford --endless [SEED] [--window WxH | --fullscreen]\n"
           "       tumbleford --edit [FILE] [--window WxH | --fullscreen]\n"
           "       tumbleford --help | --version\n"
           "Run it in its data folder. --levels plays the level list LISTFILE in place of\n"
           "levels/levels.data. --level N starts on board N (from 1). --board plays the one board\n"
           "of a board code (tumbleford-levels code LEVELFILE gives a board's). --endless plays\n"
           "boards made from SEED (a whole number; without one, a random seed), one after another.\n"
           "--edit starts in the editor on the board of a level file, or on an empty board.\n"
           "--window WxH opens a resizable window of W x H (each side from " +
           std::to_string(smallestWindowSide) + " to " + std::to_string(largestWindowSide) +
           "), --fullscreen starts full\n"
           "screen; in both the picture fills the window. With neither, the window is 1024 x 768.\n"
           "Controls:\n" +
           controlsPlainText();
}

namespace {

// Digits only, within [smallest, largest].
bool parseNumber(const std::string& text, long smallest, long largest, long* number) {
    // Only plain digits get through, so signs, spaces and an empty string fail here even though
    // strtol would take them. A number too long for a long sets errno to ERANGE and fails, and
    // leading zeros are fine: "0300" gives 300.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    *number = std::strtol(text.c_str(), nullptr, 10);
    return errno == 0 && *number >= smallest && *number <= largest;
}

// Boards are typed from 1 and stored from 0: "--level 3" sets startBoard to 2, and "0" is out of
// range and refused.
bool parseBoardNumber(const std::string& text, std::size_t* board) {
    long number = 0;
    if (!parseNumber(text, 1, largestBoardNumber, &number)) return false;
    *board = static_cast<std::size_t>(number - 1);
    return true;
}

CommandLine refuse(std::string complaint) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.complaint = std::move(complaint);
    return line;
}

// An option that takes a value, as "--name VALUE" or "--name=VALUE".
enum class ValueOption { Absent, Missing, Given };

ValueOption optionValue(const std::vector<std::string>& arguments, std::size_t* i, const std::string& name,
                        std::string* value) {
    const std::string& argument = arguments[*i];
    if (argument == name) {
        // The value is the next argument, and *i moves onto it so the caller's loop skips it; a
        // bare name as the last argument is Missing.
        if (*i + 1 == arguments.size()) return ValueOption::Missing;
        *value = arguments[++*i];
        return ValueOption::Given;
    }
    // rfind at position 0 tests for a prefix only, so "--levels=x" does not match "--level", whose
    // prefix is "--level=". "--name=" alone gives Given with an empty value.
    if (argument.rfind(name + "=", 0) != 0) return ValueOption::Absent;
    *value = argument.substr(name.size() + 1);
    return ValueOption::Given;
}

}  // namespace

bool parseWindowSize(const std::string& text, WindowRequest* window) {
    // The text is split at the first 'x': "1280x720" gives 1280 by 720. A second 'x' makes the
    // height fail the digit check. The window is written only when both sides pass, so a refusal
    // leaves it unchanged.
    const std::size_t times = text.find('x');
    if (times == std::string::npos) return false;
    long width = 0;
    long height = 0;
    if (!parseNumber(text.substr(0, times), smallestWindowSide, largestWindowSide, &width) ||
        !parseNumber(text.substr(times + 1), smallestWindowSide, largestWindowSide, &height))
        return false;
    window->width = static_cast<int>(width);
    window->height = static_cast<int>(height);
    return true;
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    const std::string sizeNeeded = "--window needs a size WxH such as 1280x720, each side from " +
                                   std::to_string(smallestWindowSide) + " to " + std::to_string(largestWindowSide);
    bool windowChosen = false;
    bool levelChosen = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        std::string value;
        switch (optionValue(arguments, &i, "--level", &value)) {
            case ValueOption::Missing:
                return refuse("--level needs a board number");
            case ValueOption::Given:
                if (!parseBoardNumber(value, &line.startBoard)) {
                    return refuse("--level needs a board number from 1, not '" + value + "'");
                }
                levelChosen = true;
                continue;
            case ValueOption::Absent:
                break;
        }
        switch (optionValue(arguments, &i, "--levels", &value)) {
            case ValueOption::Missing:
                return refuse("--levels needs a level list file");
            case ValueOption::Given:
                // A second list is refused, and so is an empty name such as "--levels=".
                if (!line.levelList.empty()) return refuse("--levels: one list only");
                if (value.empty()) return refuse("--levels needs a level list file, not ''");
                line.levelList = value;
                continue;
            case ValueOption::Absent:
                break;
        }
        switch (optionValue(arguments, &i, "--board", &value)) {
            case ValueOption::Missing:
                return refuse("--board needs a board code");
            case ValueOption::Given:
                if (line.boardCode) return refuse("--board: one board only");
                line.boardCode = value;
                continue;
            case ValueOption::Absent:
                break;
        }
        if (argument == "--endless" || argument.rfind("--endless=", 0) == 0) {
            if (line.endless) return refuse("--endless: one run only");
            line.endless = true;
            // The seed is optional: the next argument is taken as the seed only if it does not
            // start with '-'. So "--endless --fullscreen" leaves endlessSeed empty, while the
            // "--endless=" form always takes its own text.
            const bool valueFollows = i + 1 < arguments.size() && arguments[i + 1].rfind("-", 0) != 0;
            if (argument == "--endless" && !valueFollows) continue;
            value = argument == "--endless" ? arguments[++i] : argument.substr(std::string("--endless=").size());
            line.endlessSeed = seedFromText(value);
            // An empty result from seedFromText means the text was not a seed, and the run is
            // refused rather than played on some other seed.
            if (!line.endlessSeed) return refuse("--endless needs a seed from 0 to 2^64 - 1, not '" + value + "'");
            continue;
        }
        if (argument == "--edit") {
            if (line.edit) return refuse("--edit: one board only");
            line.edit = true;
            // As with the seed, the file is optional, and an argument starting with '-' is left
            // for the next pass of the loop.
            if (i + 1 < arguments.size() && arguments[i + 1].rfind("-", 0) != 0) line.editedFile = arguments[++i];
            continue;
        }
        const bool fullScreen = argument == "--fullscreen";
        // --fullscreen skips the --window test, so the argument is never read as a value. Both set
        // windowChosen, so either one twice, or the two together, is refused.
        const ValueOption size = fullScreen ? ValueOption::Absent : optionValue(arguments, &i, "--window", &value);
        if (size == ValueOption::Missing) return refuse(sizeNeeded);
        if (fullScreen || size == ValueOption::Given) {
            if (windowChosen) return refuse("--window and --fullscreen: one window only");
            windowChosen = true;
            if (fullScreen) {
                line.window.mode = WindowRequest::Mode::FullScreen;
            } else if (parseWindowSize(value, &line.window)) {
                line.window.mode = WindowRequest::Mode::Sized;
            } else {
                return refuse(sizeNeeded + ", not '" + value + "'");
            }
            continue;
        }
        // Any argument that no test claimed is refused by name, including a stray value.
        return refuse("unknown option '" + argument + "'");
    }
    // Each names what to play; one of them at most.
    if (line.boardCode && !line.levelList.empty()) return refuse("--board and --levels: one board or one list");
    if (line.boardCode && line.endless) return refuse("--board and --endless: one board or one run");
    if (!line.levelList.empty() && line.endless) return refuse("--levels and --endless: one list or one run");
    // --level is refused with --endless even when it names board 1.
    if (line.endless && levelChosen)
        return refuse("--level and --endless: an endless run starts on its own first board");
    if (line.edit && (line.endless || levelChosen)) return refuse("--edit: the editor starts on its own board");
    if (line.boardCode && levelChosen) return refuse("--level and --board: the board is the only one");
    return line;
}
