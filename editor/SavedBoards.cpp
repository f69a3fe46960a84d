/*
 * Places the player's saved boards in a levels folder beside the progress file, and writes each
 * board there with its path added once to the folder's list file. saveBoard makes the folder and
 * reads the list before writing anything. It then writes the level file, and writes the list only
 * when the path is new. Each failure stops the save with a one-line problem.
 */
#include "editor/SavedBoards.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "board/ListFileReader.h"
#include "generator/BoardGenerator.h"
#include "progress/AtomicWrite.h"

SavedBoardsFolder savedBoardsFolder(const EnvironmentLookup& lookup) {
    const ProgressLocation progress = progressFilePath(lookup);
    // No progress path means no folder; the progress lookup's problem is passed on.
    if (!progress.path) return {std::nullopt, progress.problem};
    return {(std::filesystem::path(*progress.path).parent_path() / "levels").string(), ""};
}

SavedBoardsFolder savedBoardsFolder() {
    return savedBoardsFolder([](const char* name) { return std::getenv(name); });
}

std::string savedBoardsList(const std::string& folder) {
    return (std::filesystem::path(folder) / "levels.data").string();
}

std::string savedBoardFileName(const std::string& name) {
    std::string file;
    bool anyNamed = false;
    for (const char c : name) {
        const bool kept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        // "my board!" becomes "my-board-".
        file.push_back(kept ? c : '-');
        anyNamed = anyNamed || kept;
    }
    // A name with no kept character, such as "!!" or an empty one, gives "board.txt". Distinct
    // names can share a file, as "a b" and "a-b" do.
    return (anyNamed ? file : std::string("board")) + ".txt";
}

BoardSave saveBoard(const std::string& folder, const std::string& name, const BoardLayout& board) {
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) return {"", "cannot create folder " + folder + ": " + folderError.message()};

    const std::string listPath = savedBoardsList(folder);
    const ListFileContent list = readListFile(listPath);
    // Stops before the level file is written, so a refused list never leaves a board written but
    // unlisted.
    if (!list.refusal.empty()) return {"", listPath + " is left alone: " + list.refusal};

    const std::string path = (std::filesystem::path(folder) / savedBoardFileName(name)).string();
    if (const std::optional<std::string> problem = writeFileAtomically(path, levelFileText(board)))
        return {"", *problem};

    for (const ListedLevel& listed : list.levels) {
        // Matched by the exact path string; a board already listed leaves the list untouched.
        if (listed.path == path) return {path, ""};
    }
    // The list is written whole from what was read of it, so a line cut by
    // a crash never joins the next board's path.
    std::string listText;
    for (const ListedLevel& listed : list.levels) listText += listed.path + "\n";
    listText += path + "\n";
    if (const std::optional<std::string> problem = writeFileAtomically(listPath, listText))
        return {"", "saved as " + path + " but not listed: " + *problem};
    return {path, ""};
}
