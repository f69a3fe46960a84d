#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Action = CommandLine::Action;

struct LineCase {
    std::vector<std::string> arguments;
    Action action;
    std::size_t startBoard;
    const char* complaintHas;
};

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
};

TEST(CommandLine, OptionsAddToTheDesignedStartAndBadOnesAreRefusedWithAReason) {
    for (const LineCase& c : lineCases) {
        std::string joined;
        for (const std::string& argument : c.arguments) joined += argument + " ";
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << joined;
        EXPECT_EQ(line.startBoard, c.startBoard) << joined;
        EXPECT_NE(line.complaint.find(c.complaintHas), std::string::npos) << joined << ": " << line.complaint;
    }
}

}  // namespace
