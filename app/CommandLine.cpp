#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "input/ActionTable.h"

std::string commandLineUsage() {
    return "usage: tumbleford [--level N]\n"
           "       tumbleford --help | --version\n"
           "Run it in its data folder. --level N starts on board N (from 1).\n"
           "Controls:\n" +
           controlsPlainText();
}

namespace {

// Boards far past any list still parse; the game says the board is missing.
constexpr long largestBoardNumber = 1000000;

bool parseBoardNumber(const std::string& text, std::size_t* board) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    const long number = std::strtol(text.c_str(), nullptr, 10);
    if (errno != 0 || number < 1 || number > largestBoardNumber) return false;
    *board = static_cast<std::size_t>(number - 1);
    return true;
}

CommandLine refuse(std::string complaint) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.complaint = std::move(complaint);
    return line;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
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
        if (argument == "--level" || argument.rfind("--level=", 0) == 0) {
            std::string value;
            if (argument == "--level") {
                if (i + 1 == arguments.size()) return refuse("--level needs a board number");
                value = arguments[++i];
            } else {
                value = argument.substr(std::string("--level=").size());
            }
            if (!parseBoardNumber(value, &line.startBoard)) {
                return refuse("--level needs a board number from 1, not '" + value + "'");
            }
            continue;
        }
        return refuse("unknown option '" + argument + "'");
    }
    return line;
}
