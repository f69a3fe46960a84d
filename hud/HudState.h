#pragma once
// What the heads-up display says, as plain text: which board this is, the
// moves made, the board's par and the player's best, short messages that
// stay messageSeconds each (why the block jumped back to the start), and the
// card over the next board when one is complete. Driven by the token's
// events; no GL, so it is tested without a window. Boards are numbered from 1
// on screen, from 0 in events. While the sound is muted a last status line
// says so; while the block is on a board that cannot be played, a message
// that does not expire says why. A hint stays until the block next moves,
// and once one is asked for on a board the status lines count them there.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/TokenEvent.h"
#include "hud/CompletionCard.h"
#include "hud/Revision.h"

// An endless run's board: the run's seed and the most boards a run on it
// has reached, kept or this one.
struct EndlessFacts {
    std::uint64_t seed = 0;
    int bestRun = 0;
};

// What the display needs to know of a board besides the block's events.
struct BoardFacts {
    std::size_t count = 0;    // boards in the pack
    std::optional<int> par;   // shortest solution; none when unsolvable
    std::optional<int> best;  // fewest moves the player completed it in
    // Why the board cannot be played; empty when it can.
    std::string unplayable;
    // Boards of the pack with a record, kept or of this run.
    std::size_t boardsWithRecord = 0;
    // Set on the boards of an endless run, whose status names the run in
    // place of the pack's count and shows its best run in place of a best.
    std::optional<EndlessFacts> endless;
};

class HudState {
public:
    static constexpr double messageSeconds = 2.0;

    explicit HudState(std::function<BoardFacts(std::size_t board)> factsFor);

    // The board the block stands on when the display starts.
    void start(std::size_t board, int moves);
    void onTokenEvent(const TokenEvent& event);
    // The goal's pause stops the whole program inside the step that reaches
    // the goal: that step's dt was measured before the goal, and the next
    // step's dt spans the pause. Neither is time the player saw the display,
    // so the messages and the card skip both.
    void update(double dt);
    // Offered on the first board until the run leaves it: the board number
    // N continues at. none when there is nothing to continue.
    void offerContinue(std::optional<std::size_t> board);
    // For a player new to the game: where the help is, until the first board
    // the run completes.
    void offerHelp();
    void setSoundMuted(bool muted);
    // The next roll of a shortest solution from where the block stands, or
    // none when there is none; shown until any event but a refused move,
    // or clearHint. Only a hint given counts.
    void showHint(std::optional<RollDirection> hint);
    void clearHint();
    std::optional<RollDirection> shownHint() const { return hint; }
    int hintsOnBoard() const { return hintsGiven; }

    std::vector<std::string> statusLines() const;
    // Oldest first, then why the board cannot be played; the continue and
    // help offers come last.
    std::vector<std::string> messageLines() const;
    // Empty while no card is shown.
    const std::vector<std::string>& cardLines() const { return card.lines(); }
    // Changes whenever the lines may have: a display can keep what it drew
    // while this stays the same.
    std::uint64_t revision() const { return changes.get(); }

    bool visible = true;
    bool soundMuted() const { return muted; }

private:
    struct Message {
        std::string text;
        double remaining;
    };
    void enterBoard(std::size_t board);
    void say(std::string text);
    void showCompletion(const TokenEvent& event);

    std::function<BoardFacts(std::size_t)> factsFor;
    std::size_t board = 0;
    int moves = 0;
    BoardFacts facts;
    std::vector<Message> messages;
    std::optional<std::size_t> continueAt;
    bool leftFirstBoard = false;
    bool helpOffered = false;
    bool muted = false;
    CompletionCard card;
    // The goal's own board entry follows its completion; any other entry
    // takes the card away with the board it was shown over.
    bool cardAwaitsItsBoard = false;
    int stepsUnseen = 0;
    std::optional<RollDirection> hint;
    bool hintMissing = false;
    int hintsGiven = 0;
    Revision changes;
};
