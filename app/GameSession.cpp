#include "app/GameSession.h"

#include <filesystem>
#include <utility>

#include "audio/SoundCues.h"
#include "audio/SoundPlayer.h"
#include "board/Level.h"
#include "board/LevelList.h"
#include "board/ListFileReader.h"
#include "board/Solver.h"
#include "board/Token.h"
#include "progress/LevelKey.h"
#include "progress/ProgressFile.h"
#include "resources/Console.h"
#include "scene/Camera.h"

namespace {

std::vector<BoardFaults> faultsOfEach(const LevelList& levels) {
    std::vector<BoardFaults> faults;
    for (const Level* level : levels.levels) faults.push_back(findBoardFaults(level->layout()));
    return faults;
}

}  // namespace

bool appendRunBoard(LevelList& levels, const EndlessRun& run) {
    const std::size_t board = levels.levels.size();
    const std::string name = "endless " + std::to_string(run.seed) + " board " + std::to_string(board + 1);
    const std::optional<GeneratedBoard> made = run.board(board);
    if (!made) {
        printMessage("No board could be made for " + name);
        return false;
    }
    levels.append(levelFileText(made->board), name);
    return true;
}

GameSession::GameSession(Token* followedToken, LevelList* levelList, std::string keptProgressPath,
                         SaveTiming progressSaveTiming, std::optional<std::uint64_t> endlessSeed)
    : hud([this](std::size_t board) { return factsFor(board); }),
      token(followedToken),
      levels(levelList),
      progressPath(std::move(keptProgressPath)),
      saveTiming(progressSaveTiming),
      parCache(levelList->levels.size()),
      boardFaults(faultsOfEach(*levelList)),
      faultsReported(levelList->levels.size(), false),
      reachedBoards(levelList->levels.size()) {
    if (endlessSeed) endlessRun.emplace(*endlessSeed);
    for (std::size_t board = 0; board < boardFaults.size(); ++board) {
        if (!boardFaults[board].playable()) reachedBoards.markUnplayable(board);
    }
    const bool progressFileFound = loadProgress();
    reachedBoards.markEntered(levels->index);
    reportFaults(levels->index);
    hud.start(levels->index, token->moves);
    // A player who has never finished a board here, as far as the game can tell.
    if (!progressFileFound) hud.offerHelp();
    // Nothing to offer when the first board is the one to play, or when
    // every board is complete.
    const std::optional<std::size_t> unfinished = reachedBoards.firstNotCompleted();
    if (unfinished && *unfinished > 0) hud.offerContinue(unfinished);
}

bool GameSession::loadProgress() {
    if (progressPath.empty()) return false;
    // A run's boards are made, not files: they have no records of their own.
    if (!endlessRun) {
        for (const std::string& path : levels->paths) levelKeys.push_back(levelKeyOfFile(path).value_or(""));
    }
    ProgressLoad load = ::loadProgress(progressPath);
    if (!load.problem.empty()) {
        printMessage("Progress file " + progressPath + " is unreadable: " + load.problem + "; starting without it");
        // Each save finds it so again; the player has heard why.
        reportedSaveOutcomes.insert(ProgressSave::Outcome::Unusable);
        return true;
    }
    if (!load.otherLines.empty()) {
        printMessage("Progress file " + progressPath + ": " + std::to_string(load.otherLines.size()) +
                     " line(s) that are not records skipped, kept in the file");
    }
    progress = std::move(load.store);
    for (std::size_t board = 0; board < levelKeys.size(); ++board) {
        if (progress.completed(levelKeys[board])) reachedBoards.markCompleted(board);
    }
    return load.fileExisted;
}

BoardFacts GameSession::factsFor(std::size_t board) {
    BoardFacts facts;
    facts.count = levels->levels.size();
    if (board >= facts.count) return facts;
    if (!parCache[board]) {
        const Solution solution = solveLevel(levels->levels[board]->layout());
        parCache[board] = solution.solvable ? std::optional<int>(solution.moves) : std::nullopt;
    }
    facts.par = *parCache[board];
    if (board < levelKeys.size()) facts.best = progress.best(levelKeys[board]);
    facts.unplayable = unplayableNotice(board, boardFaults[board]);
    facts.boardsWithRecord = reachedBoards.completedCount();
    if (endlessRun) facts.endless = EndlessFacts{endlessRun->seed, progress.bestEndlessRun(endlessRun->seed)};
    return facts;
}

void GameSession::reportFaults(std::size_t board) {
    if (board >= faultsReported.size() || faultsReported[board]) return;
    faultsReported[board] = true;
    for (const std::string& line :
         {unplayableNotice(board, boardFaults[board]), unknownTypesNotice(board, boardFaults[board])}) {
        if (line.empty()) continue;
        // "Unable to open file" leaves its line open for what follows; this
        // line stands on its own.
        endOpenLine();
        printMessage(line);
    }
}

void GameSession::onTokenEvent(const TokenEvent& event) {
    // Recorded before the display hears of it, so that it shows the new best.
    if (event.type == TokenEventType::GoalReached) {
        recordCompletion(event.board, event.moves, hud.hintsOnBoard() > 0);
        // Inside the goal's pause, which the token times to include this.
        const bool lastOfRun = endlessRun && event.board + 1 == levels->levels.size();
        if (lastOfRun && extendRun()) recordRunReached(static_cast<int>(event.board) + 2);
    }
    if (event.type == TokenEventType::BoardEntered) {
        reachedBoards.markEntered(event.board);
        reportFaults(event.board);
    }
    hud.onTokenEvent(event);
    if (sound == nullptr) return;
    if (const std::optional<SoundCue> cue = cueForEvent(event, levels->levels.size())) sound->play(*cue);
}

void GameSession::recordCompletion(std::size_t board, int moves, bool withHints) {
    reachedBoards.markCompleted(board);
    if (progressPath.empty() || board >= levelKeys.size() || levelKeys[board].empty()) return;
    if (progress.recordCompletion(levelKeys[board], moves, withHints)) progressUnsaved = true;
    if (progressUnsaved) keepProgress();
}

bool GameSession::extendRun() {
    if (!appendRunBoard(*levels, *endlessRun)) return false;
    const std::size_t board = levels->levels.size() - 1;
    parCache.emplace_back();
    boardFaults.push_back(findBoardFaults(levels->levels[board]->layout()));
    faultsReported.push_back(false);
    reachedBoards.addBoard();
    return true;
}

void GameSession::recordRunReached(int boards) {
    if (!progress.recordEndlessRun(endlessRun->seed, boards) || progressPath.empty()) return;
    progressUnsaved = true;
    keepProgress();
}

void GameSession::saveUnsavedProgress() {
    if (progressUnsaved) keepProgress();
}

void GameSession::keepProgress() {
    const ProgressSave save = saveProgress(progress, progressPath, saveTiming);
    if (save.saved()) progressUnsaved = false;
    // One line per cause and run: the player keeps playing either way.
    if (save.outcome == ProgressSave::Outcome::Saved || !reportedSaveOutcomes.insert(save.outcome).second) return;
    if (save.saved()) {
        printMessage("Progress saved: " + save.message);
    } else if (save.outcome == ProgressSave::Outcome::Locked) {
        printMessage("Progress not saved yet: " + save.message +
                     "; tried again at the next board completed and as the game ends");
    } else {
        printMessage("Progress not saved: " + save.message);
    }
}

void GameSession::update(double dt) {
    if (!overlays.anyOpen()) hud.update(dt);
}

// A board the player picks is seen unturned, as every board is first
// framed; a turn made on the last one would otherwise carry over.
void GameSession::enter(std::optional<std::size_t> board) {
    if (!board || *board == levels->index) return;
    token->enterBoard(*board);
    if (camera != nullptr && levels->index == *board) camera->resetView();
}

void GameSession::continueAtFirstNotCompleted() {
    enter(reachedBoards.firstNotCompleted());
}

void GameSession::nextBoard() {
    enter(reachedBoards.nextReached(levels->index));
}

void GameSession::previousBoard() {
    enter(reachedBoards.previousReached(levels->index));
}

void GameSession::toggleHud() {
    hud.visible = !hud.visible;
}

void GameSession::toggleSound() {
    if (sound == nullptr) return;
    sound->setMuted(!sound->muted());
    hud.setSoundMuted(sound->muted());
}

void GameSession::openHelp() {
    overlays.openHelp();
}

void GameSession::openBoards() {
    BoardMenu menu(reachedBoards, levels->levels.size(), levels->index,
                   [this](std::size_t board) { return factsFor(board); });
    menu.setYourBoards(readYourBoards(yourBoardsList));
    overlays.openBoards(std::move(menu));
}

bool GameSession::overlayAction(Action action) {
    const OverlayStack::Outcome outcome = overlays.onAction(action);
    if (outcome.enterBoard) enter(*outcome.enterBoard);
    if (outcome.yourBoard && playYourBoard) {
        // Read when the list opened; the copy outlives the closed list.
        const std::string path = yourBoardPaths.at(*outcome.yourBoard);
        playYourBoard(path);
    }
    return outcome.consumed;
}

// Read afresh each time the list opens: the editor may have saved one since.
std::vector<YourBoardRow> GameSession::readYourBoards(const std::string& listPath) {
    std::vector<YourBoardRow> rows;
    yourBoardPaths.clear();
    if (listPath.empty()) return rows;
    const ListFileContent list = readListFile(listPath);
    for (const ListedLevel& listed : list.levels) {
        if (rows.size() == maxYourBoardsListed) break;
        YourBoardRow row;
        row.name = std::filesystem::path(listed.path).stem().string();
        std::string why;
        if (const std::optional<BoardLayout> board = BoardLayout::fromFile(listed.path, &why))
            row.par = parOfYourBoard(*board);
        yourBoardPaths.push_back(listed.path);
        rows.push_back(row);
    }
    return rows;
}

// The list is read afresh each time it opens, but a board is solved once:
// the same board, by its tiles and markers, has the same par.
std::optional<int> GameSession::parOfYourBoard(const BoardLayout& board) {
    const std::string key = levelFileText(board) + std::to_string(board.start.x) + "," + std::to_string(board.start.z) +
                            " " + std::to_string(board.goal.x) + "," + std::to_string(board.goal.z);
    auto known = yourBoardPars.find(key);
    if (known == yourBoardPars.end()) {
        const Solution solution = solveLevel(board);
        known = yourBoardPars.emplace(key, solution.solvable ? std::optional<int>(solution.moves) : std::nullopt).first;
    }
    return known->second;
}

void GameSession::closeHelp() {
    overlays.closeHelp();
}

void GameSession::showHint() {
    if (!token->acceptsInput()) return;
    hud.showHint(hintFrom(token->board(), token->cubeA, token->cubeB, token->material));
}
