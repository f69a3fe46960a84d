/*
 * Turns a Completion into the card's lines and keeps them up for a countdown. The card counts as
 * shown while it has lines, so dismiss clears them and update clears them once remaining reaches
 * zero.
 */
#include "hud/CompletionCard.h"

#include "hud/NumberOrDash.h"

namespace {

std::string titleOf(const Completion& completion) {
    const std::string count = std::to_string(completion.boardCount);
    // Not the last board: board 2 of 5 gives "Board 3 complete".
    if (completion.board + 1 != completion.boardCount) {
        return "Board " + std::to_string(completion.board + 1) + " complete";
    }
    // On the last of 5 boards: "All 5 boards complete" with 5 records, otherwise "Last board
    // complete: 3 of 5 boards done" with 3.
    if (completion.boardsWithRecord >= completion.boardCount) return "All " + count + " boards complete";
    return "Last board complete: " + std::to_string(completion.boardsWithRecord) + " of " + count + " boards done";
}

}  // namespace

std::vector<std::string> completionCardLines(const Completion& completion) {
    std::vector<std::string> lines = {titleOf(completion), "Moves " + std::to_string(completion.moves) + "   Par " +
                                                               numberOrDash(completion.par) + "   Best " +
                                                               numberOrDash(completion.best)};
    // Needs an earlier record to beat; for example, 14 moves against 16 before.
    const bool newBest = completion.bestBefore && completion.moves < *completion.bestBefore;
    const bool atPar = completion.par && completion.moves == *completion.par;
    if (newBest && atPar) {
        lines.push_back("New best   Par!");
    } else if (newBest) {
        lines.push_back("New best");
    } else if (atPar) {
        lines.push_back("Par!");
    }
    return lines;
}

void CompletionCard::show(const Completion& completion) {
    cardLines = completionCardLines(completion);
    remaining = shownSeconds;
}

void CompletionCard::dismiss() {
    cardLines.clear();
}

bool CompletionCard::update(double dt) {
    if (!shown()) return false;
    remaining -= dt;
    // remaining may go below zero within a step. Only that step returns true, because later calls
    // find the card not shown.
    if (remaining > 0.0) return false;
    dismiss();
    return true;
}
