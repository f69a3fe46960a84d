#pragma once
// The player's run around the design's game: the heads-up display's state,
// the par of each board (its shortest solution, solved when the board is
// first entered), what keeps a board from being played as its file meant
// (told on the console when the board is first entered), the progress kept
// between runs, the sound each event raises, and the keys that act on them
// (continue, next and previous board, the display, mute).
// Listens to the Token's events; the Application owns it.

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/BoardFaults.h"
#include "board/TokenEvent.h"
#include "hud/HudState.h"
#include "progress/BoardsReached.h"
#include "progress/ProgressFile.h"
#include "progress/ProgressStore.h"

class Camera;
class LevelList;
class SoundPlayer;
class Token;

class GameSession {
public:
    // progressPath empty: nothing is read or kept (the picture tool).
    GameSession(Token* token, LevelList* levels, std::string progressPath, SaveTiming saveTiming = {});

    void onTokenEvent(const TokenEvent& event);
    void update(double dt);

    void continueAtFirstNotCompleted();
    void nextBoard();
    void previousBoard();
    void toggleHud();
    void toggleSound();
    // A record no save could write yet (another game held the file too
    // long, say) is tried once more; the game calls it as it ends.
    void saveUnsavedProgress();

    HudState hud;
    // Plays the events' cues when set (not owned); the picture tool has none.
    SoundPlayer* sound = nullptr;
    // Turned back to the unturned view when the player picks a board (not
    // owned); may be null.
    Camera* camera = nullptr;

private:
    BoardFacts factsFor(std::size_t board);
    void loadProgress();
    void recordCompletion(std::size_t board, int moves);
    void keepProgress();
    void enter(std::optional<std::size_t> board);
    void reportFaults(std::size_t board);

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
};
