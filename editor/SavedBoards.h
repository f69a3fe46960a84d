#pragma once
// The player's own boards: level files in a folder of their own beside the
// progress file ($XDG_DATA_HOME/tumbleford/levels/), listed in that
// folder's levels.data in the order they were first saved, by whole path,
// so that `tumbleford --levels` plays the list from any working folder.
// A board is saved under its name: saving a name again replaces that file
// (atomically, as progress is written) and lists it once.

#include <optional>
#include <string>

#include "board/BoardLayout.h"
#include "progress/ProgressLocation.h"

struct SavedBoardsFolder {
    std::optional<std::string> path;
    std::string problem;  // why there is none
};

// The folder, from the same environment the progress file's place comes from.
SavedBoardsFolder savedBoardsFolder(const EnvironmentLookup& lookup);
SavedBoardsFolder savedBoardsFolder();

// The list file in a folder of saved boards.
std::string savedBoardsList(const std::string& folder);

// The file a name is saved to: the name with each character that is no
// letter, digit, '-' or '_' as '-', then ".txt"; "board.txt" for a name
// with nothing else.
std::string savedBoardFileName(const std::string& name);

struct BoardSave {
    std::string path;     // the level file written, when saved
    std::string problem;  // one line, when not
    bool saved() const { return problem.empty(); }
};

// Writes the board as a level file and lists it, making the folder when
// missing. A list that cannot be read is left alone and the save says so.
BoardSave saveBoard(const std::string& folder, const std::string& name, const BoardLayout& board);
