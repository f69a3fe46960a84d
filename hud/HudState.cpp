#include "hud/HudState.h"

#include <algorithm>
#include <utility>

#include "hud/NumberOrDash.h"

namespace {

// The step that reaches the goal, and the next one, whose dt spans the pause.
constexpr int stepsAroundTheGoalPause = 2;

}  // namespace

HudState::HudState(std::function<BoardFacts(std::size_t board)> boardFacts) : factsFor(std::move(boardFacts)) {
}

void HudState::start(std::size_t startBoard, int startMoves) {
    enterBoard(startBoard);
    moves = startMoves;
    ++changes;
}

void HudState::enterBoard(std::size_t newBoard) {
    if (newBoard != 0) leftFirstBoard = true;
    board = newBoard;
    moves = 0;
    facts = factsFor(board);
}

void HudState::say(std::string text) {
    messages.push_back({std::move(text), messageSeconds});
}

void HudState::onTokenEvent(const TokenEvent& event) {
    // Moves counts a roll once it has landed; a roll starting only takes the
    // card away.
    if (event.type == TokenEventType::RollStarted) {
        if (!card.shown()) return;
        card.dismiss();
        ++changes;
        return;
    }
    ++changes;
    moves = event.moves;
    switch (event.type) {
        case TokenEventType::BoardEntered:
            if (!cardAwaitsItsBoard) card.dismiss();
            cardAwaitsItsBoard = false;
            enterBoard(event.board);
            break;
        case TokenEventType::GoalReached:
            showCompletion(event);
            break;
        case TokenEventType::Restarted:
            if (event.cause == RestartCause::Fire) say("Wood burns on fire: board restarts");
            if (event.cause == RestartCause::Water) say("Rock sinks in water: board restarts");
            break;
        default:
            break;
    }
}

// The facts held since the board was entered still have the best from
// before this completion, which the session has recorded by now.
void HudState::showCompletion(const TokenEvent& event) {
    Completion completion;
    completion.board = event.board;
    completion.moves = event.moves;
    completion.bestBefore = facts.best;
    facts = factsFor(event.board);
    completion.boardCount = facts.count;
    completion.par = facts.par;
    completion.best = facts.best;
    completion.boardsWithRecord = facts.boardsWithRecord;
    card.show(completion);
    cardAwaitsItsBoard = true;
    helpOffered = false;
    stepsUnseen = stepsAroundTheGoalPause;
}

void HudState::update(double dt) {
    if (stepsUnseen > 0) {
        --stepsUnseen;
        return;
    }
    if (card.update(dt)) ++changes;
    for (Message& message : messages) message.remaining -= dt;
    const auto expired = std::remove_if(messages.begin(), messages.end(),
                                        [](const Message& message) { return message.remaining <= 0.0; });
    if (expired == messages.end()) return;
    messages.erase(expired, messages.end());
    ++changes;
}

void HudState::offerContinue(std::optional<std::size_t> continueBoard) {
    continueAt = continueBoard;
    ++changes;
}

void HudState::offerHelp() {
    helpOffered = true;
    ++changes;
}

void HudState::setSoundMuted(bool soundMuted) {
    if (muted == soundMuted) return;
    muted = soundMuted;
    ++changes;
}

std::vector<std::string> HudState::statusLines() const {
    std::vector<std::string> lines = {"Board " + std::to_string(board + 1) + " / " + std::to_string(facts.count),
                                      "Moves " + std::to_string(moves), "Par " + numberOrDash(facts.par),
                                      "Best " + numberOrDash(facts.best)};
    if (muted) lines.push_back("Sound off (M)");
    return lines;
}

std::vector<std::string> HudState::messageLines() const {
    std::vector<std::string> lines;
    for (const Message& message : messages) lines.push_back(message.text);
    if (!facts.unplayable.empty()) lines.push_back(facts.unplayable);
    if (continueAt && board == 0 && !leftFirstBoard) {
        lines.push_back("Press N to continue at board " + std::to_string(*continueAt + 1));
    }
    if (helpOffered) lines.push_back("F1: help");
    return lines;
}
