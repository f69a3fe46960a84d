#pragma once
// The player's run around the design's game: the heads-up display's state,
// the par of each board (its shortest solution, solved when the board is
// first entered), what keeps a board from being played as its file meant
// (told on the console when the board is first entered), the progress kept
// between runs, the sound each event raises, and the keys that act on them
// (continue, next and previous board, the display, mute, a hint).
// Listens to the Token's events; the Application owns it. In an endless run
// the list starts with the run's first board and grows: the goal of its last
// board makes and appends the next before anything else hears of the goal,
// and the best run on the seed is kept in place of the boards' records.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/BoardFaults.h"
#include "board/BoardLayout.h"
#include "board/TokenEvent.h"
#include "generator/EndlessRun.h"
#include "hud/HudState.h"
#include "hud/OverlayStack.h"
#include "input/Action.h"
#include "progress/BoardsReached.h"
#include "progress/ProgressFile.h"
#include "progress/ProgressStore.h"

class Camera;
class LevelList;
class SoundPlayer;
class Token;

class GameSession {
public:
    // progressPath empty: nothing is read or kept (the picture tool). With
    // endlessSeed, levels holds the first board of that run (appendRunBoard).
    GameSession(Token* token, LevelList* levels, std::string progressPath, SaveTiming saveTiming = {},
                std::optional<std::uint64_t> endlessSeed = std::nullopt);

    void onTokenEvent(const TokenEvent& event);
    void update(double dt);

    void continueAtFirstNotCompleted();
    void nextBoard();
    void previousBoard();
    void toggleHud();
    void toggleSound();
    // The overlays over the paused game; while one is open the display's
    // messages wait.
    void openHelp();
    void openBoards();
    bool overlayOpen() const { return overlays.anyOpen(); }
    // An action offered to the open overlay first: whether it took it. A
    // board chosen in the board list is entered here.
    bool overlayAction(Action action);
    bool helpOnTop() const { return overlays.top() == Overlay::Help; }
    void closeHelp();
    // The next roll of a shortest solution from where the block stands, on
    // the display until the block moves; nothing while it rolls.
    void showHint();
    // A record no save could write yet (another game held the file too
    // long, say) is tried once more; the game calls it as it ends.
    void saveUnsavedProgress();

    HudState hud;
    OverlayStack overlays;
    // Plays the events' cues when set (not owned); the picture tool has none.
    SoundPlayer* sound = nullptr;
    // Turned back to the unturned view when the player picks a board (not
    // owned); may be null.
    Camera* camera = nullptr;
    // The player's own boards' list, shown on the board list's second page
    // (empty: none kept), and what plays one chosen there.
    std::string yourBoardsList;
    std::function<void(const std::string& levelFile)> playYourBoard;

private:
    BoardFacts factsFor(std::size_t board);
    // False when there was no progress file to read: none kept, or none yet.
    bool loadProgress();
    void recordCompletion(std::size_t board, int moves, bool withHints);
    void keepProgress();
    void enter(std::optional<std::size_t> board);
    void reportFaults(std::size_t board);
    // The run's next board after the last, with what the session keeps of
    // each board; false when none could be made.
    bool extendRun();
    void recordRunReached(int boards);
    std::vector<YourBoardRow> readYourBoards(const std::string& listPath);
    std::optional<int> parOfYourBoard(const BoardLayout& board);

    Token* token;
    LevelList* levels;
    std::string progressPath;
    SaveTiming saveTiming;
    ProgressStore progress;
    // levelKey of each listed level file; empty where it could not be read.
    std::vector<std::string> levelKeys;
    std::vector<std::optional<std::optional<int>>> parCache;
    std::vector<BoardFaults> boardFaults;
    std::vector<bool> faultsReported;
    BoardsReached reachedBoards;
    // A record not yet in the file: the next save tries again.
    bool progressUnsaved = false;
    std::set<ProgressSave::Outcome> reportedSaveOutcomes;
    std::optional<EndlessRun> endlessRun;
    // The files of the rows on the board list's second page.
    std::vector<std::string> yourBoardPaths;
    // The par of each of the player's boards solved so far, by its level
    // file's text and its start and goal.
    std::map<std::string, std::optional<int>> yourBoardPars;
    // Each is solved as the list opens; a few hundred stay quick.
    static constexpr std::size_t maxYourBoardsListed = 200;
};

// The run's board after those in levels made and appended to levels, named
// for the run and its number; false, after a console line saying why, when
// the generator gave up on it.
bool appendRunBoard(LevelList& levels, const EndlessRun& run);
