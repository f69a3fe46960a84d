#pragma once
// The game's command line. With no options the game starts as designed; the
// options only add to it.
//
//   tumbleford [--level N]   start on board N of the list, from 1
//   tumbleford --help        what the options are, on standard output
//   tumbleford --version     the game's version, on standard output

#include <cstddef>
#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    std::size_t startBoard = 0;  // list index, from 0
    std::string complaint;       // why the line was refused
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
// The options, then the controls as the table of actions describes them.
std::string commandLineUsage();
