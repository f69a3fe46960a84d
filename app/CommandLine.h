#pragma once
// The game's command line. With no options the game starts as designed; the
// options only add to it.
//
//   tumbleford [--levels LISTFILE] [--level N] [--window WxH | --fullscreen]
//   tumbleford --board CODE [--window WxH | --fullscreen]
//   tumbleford --endless [SEED] [--window WxH | --fullscreen]
//   tumbleford --edit [FILE] [--window WxH | --fullscreen]
//     --levels LISTFILE play that level list in place of levels/levels.data
//     --level N        start on board N of the list, from 1
//     --board CODE     play the one board of that board code
//     --endless [SEED] play boards made from SEED (a whole number; without
//                      one, a random seed), one after another
//     --edit [FILE]    start in the editor, on the board of a level file
//                      or an empty one
//     --window WxH     a resizable window of W x H, the picture following it
//     --fullscreen     full screen on the primary monitor
//   tumbleford --help        what the options are, on standard output
//   tumbleford --version     the game's version, on standard output

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/WindowRequest.h"

struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    std::size_t startBoard = 0;  // list index, from 0
    bool endless = false;
    std::optional<std::uint64_t> endlessSeed;  // none: the game draws one
    bool edit = false;
    std::string editedFile;                // empty: an empty board
    std::string levelList;                 // empty: the design's list
    std::optional<std::string> boardCode;  // as given, not yet read
    WindowRequest window;
    std::string complaint;  // why the line was refused
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
// A window size as --window takes it, "WxH" with each side within the
// limits --help gives: into window's width and height, leaving its mode.
bool parseWindowSize(const std::string& text, WindowRequest* window);
// The options, then the controls as the table of actions describes them.
std::string commandLineUsage();
