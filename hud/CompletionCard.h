#pragma once
// The card the display shows over the next board once a board is complete:
// which board, the moves it took, its par and the player's best, and what the
// completion earned. It stays shownSeconds of time the player can see, or
// until the first roll on the new board. Boards are numbered from 1 on the
// card, from 0 in Completion. No GL: tested without a window.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct Completion {
    std::size_t board = 0;
    int moves = 0;
    std::size_t boardCount = 0;
    std::optional<int> par;
    // The player's record for the board before this completion and after it;
    // none where no record is kept.
    std::optional<int> bestBefore;
    std::optional<int> best;
    // Boards of the pack with a record, this one included.
    std::size_t boardsWithRecord = 0;
};

// The card's lines, title first. "New best" only when an earlier record was
// beaten: a first completion has nothing to beat. "Par!" when the moves equal
// the par. On the last board the title tells how much of the pack is done:
// all of it only when every board has a record, however the run got there.
std::vector<std::string> completionCardLines(const Completion& completion);

class CompletionCard {
public:
    static constexpr double shownSeconds = 3.0;

    void show(const Completion& completion);
    void dismiss();
    // True when the card went away in this step.
    bool update(double dt);

    bool shown() const { return !cardLines.empty(); }
    const std::vector<std::string>& lines() const { return cardLines; }

private:
    std::vector<std::string> cardLines;
    double remaining = 0.0;
};
