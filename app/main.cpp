#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/Application.h"
#include "app/CheckGlError.h"
#include "app/CommandLine.h"
#include "app/KeyCallback.h"
#include "board/BoardCode.h"
#include "board/ListFileReader.h"
#include "platform/FrameLoop.h"
#include "platform/Glfw2.h"
#include "progress/ProgressLocation.h"
#include "resources/Console.h"

namespace {

// Where progress is kept, or empty after one line saying why it is not.
std::string keptProgressPath() {
    const ProgressLocation location = progressFilePath();
    if (!location.path) printMessage("Progress not kept: " + location.problem);
    return location.path.value_or("");
}

// TUMBLEFORD_AUDIO=0 starts the game muted; M unmutes it.
bool soundStartsMuted() {
    const char* setting = std::getenv("TUMBLEFORD_AUDIO");
    return setting != nullptr && std::string(setting) == "0";
}

// For tests only: TUMBLEFORD_TEST_SAVE_DELAY_MS=<ms> has every progress save
// hold its lock that long before it renames the new file into place, so
// that a test can make two games' saves overlap or kill a game halfway
// through one. Anything but digits is ignored.
std::chrono::milliseconds testSaveDelay() {
    const char* setting = std::getenv("TUMBLEFORD_TEST_SAVE_DELAY_MS");
    if (setting == nullptr || *setting == '\0' ||
        std::string(setting).find_first_not_of("0123456789") != std::string::npos)
        return {};
    return std::chrono::milliseconds(std::strtoll(setting, nullptr, 10));
}

// A seed for --endless given none, said on the console so that the run can
// be played again.
std::uint64_t drawnSeed() {
    std::random_device device;
    const std::uint64_t seed = (std::uint64_t{device()} << 32) ^ device();
    printMessage("Endless run, seed " + std::to_string(seed));
    return seed;
}

// A list named on the command line that cannot be read ends the game before
// its window opens, with one line; the design's own list keeps the design's
// messages.
bool levelListReadable(const std::string& path) {
    const ListFileContent list = readListFile(path);
    if (list.opened) return true;
    std::fprintf(stderr, "tumbleford: cannot read the level list '%s': %s\n", path.c_str(),
                 list.refusal.empty() ? "no such file, or not readable" : list.refusal.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case CommandLine::Action::Help:
            std::fputs(commandLineUsage().c_str(), stdout);
            return 0;
        case CommandLine::Action::Version:
            std::puts("tumbleford " TUMBLEFORD_VERSION);
            return 0;
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "tumbleford: %s\n%s", line.complaint.c_str(), commandLineUsage().c_str());
            return 2;
        case CommandLine::Action::Play:
            break;
    }

    std::optional<BoardLayout> codedBoard;
    if (line.boardCode) {
        BoardCodeRead read = readBoardCode(*line.boardCode);
        if (read.board) {
            codedBoard = std::move(read.board);
        } else {
            std::fprintf(stderr, "tumbleford: not a board code: %s\n", read.refusal.c_str());
            // On the page the address gave the code, and the pack is played
            // rather than a page left dead.
#ifndef __EMSCRIPTEN__
            return 2;
#endif
        }
    }
    if (!line.levelList.empty() && !levelListReadable(line.levelList)) return 1;
    // The editor's board: a file's, a code's, or an empty one.
    std::optional<Application::NamedBoard> edited;
    if (line.edit && !line.editedFile.empty()) {
        std::string why;
        const std::optional<BoardLayout> board = BoardLayout::fromFile(line.editedFile, &why);
        if (!board) {
            std::fprintf(stderr, "tumbleford: --edit %s: %s\n", line.editedFile.c_str(), why.c_str());
            return 1;
        }
        edited = Application::NamedBoard{*board, std::filesystem::path(line.editedFile).stem().string()};
    } else if (line.edit) {
        edited = Application::NamedBoard{codedBoard.value_or(BoardLayout{}), "board"};
    }

    Application* application = new Application();
#ifdef __EMSCRIPTEN__
    // The page sizes the canvas to the browser's view (web/shell.html).
    application->pictureFollowsFramebuffer = true;
#endif
    application->startBoard = line.startBoard;
    if (!line.levelList.empty()) application->levelListPath = line.levelList;
    if (codedBoard) application->singleBoard = Application::NamedBoard{*codedBoard, "board " + *line.boardCode};
    if (line.endless) application->endlessSeed = line.endlessSeed ? *line.endlessSeed : drawnSeed();
    application->editedBoard = edited;
    application->window = line.window;
    application->progressPath = keptProgressPath();
    application->progressSaveTiming.holdBeforeRename = testSaveDelay();
    application->withSound = true;
    application->soundStartsMuted = soundStartsMuted();
    application->init();
    runFrameLoop(
        [application] {
            application->update();
            checkGlError("update");
            application->render();
            checkGlError("render");
            return !quitRequested() && glfw2::getWindowParam(glfw2::OPENED);
        },
        [application] {
            delete application;
            std::exit(0);
        });
    // On the web the browser runs the frames from here on.
    return 0;
}
