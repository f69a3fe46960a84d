/*
 * Keeps the display's text state, fed by token events and frame updates: the board, moves, the
 * facts the factsFor callback gives for the board, timed messages, the hint and the completion
 * card. Each change that can alter the lines bumps changes, so a display can compare revisions and
 * keep its layout. statusLines and messageLines build the text from this state on demand.
 */
#include "hud/HudState.h"

#include <algorithm>
#include <utility>

#include "hud/NumberOrDash.h"

namespace {

// The step that reaches the goal, and the next one, whose dt spans the pause.
constexpr int stepsAroundTheGoalPause = 2;

// The words of the controls: left is towards lower x, up towards lower z.
const char* rollWord(RollDirection direction) {
    switch (direction) {
        case RollDirection::Left:
            return "left";
        case RollDirection::Right:
            return "right";
        case RollDirection::Up:
            return "up";
        default:
            return "down";
    }
}

}  // namespace

HudState::HudState(std::function<BoardFacts(std::size_t board)> boardFacts) : factsFor(std::move(boardFacts)) {
}

// Moves is set after enterBoard, which zeroes it, so a board the display starts on mid-way keeps
// its count.
void HudState::start(std::size_t startBoard, int startMoves) {
    enterBoard(startBoard);
    moves = startMoves;
    changes.bump();
}

void HudState::enterBoard(std::size_t newBoard) {
    // Only entering a board other than the first counts as leaving it, which ends the continue
    // offer for the run.
    if (newBoard != 0) leftFirstBoard = true;
    board = newBoard;
    moves = 0;
    hintsGiven = 0;
    facts = factsFor(board);
}

void HudState::say(std::string text) {
    messages.push_back({std::move(text), messageSeconds});
}

void HudState::onTokenEvent(const TokenEvent& event) {
    // Moves counts a roll once it has landed; a roll starting only takes the
    // card and the hint away (the hint was for where the roll started).
    if (event.type == TokenEventType::RollStarted) {
        clearHint();
        // A roll starting with no card shown changes nothing else here; clearHint bumps by itself
        // when it cleared something.
        if (!card.shown()) return;
        card.dismiss();
        changes.bump();
        return;
    }
    changes.bump();
    moves = event.moves;
    // A refused move leaves the block where the hint was for.
    if (event.type != TokenEventType::MoveRefused) clearHint();
    switch (event.type) {
        case TokenEventType::BoardEntered:
            // The flag is used up by this entry either way, so only the first entry after a
            // completion can keep the card.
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
    // Read before facts is fetched again; in the other order the new record would show as the old
    // one.
    completion.bestBefore = facts.best;
    facts = factsFor(event.board);
    completion.boardCount = facts.count;
    completion.par = facts.par;
    completion.best = facts.best;
    completion.boardsWithRecord = facts.boardsWithRecord;
    card.show(completion);
    cardAwaitsItsBoard = true;
    helpOffered = false;
    // Two: update skips this step and the next, then counts card and message time again.
    stepsUnseen = stepsAroundTheGoalPause;
}

void HudState::update(double dt) {
    if (stepsUnseen > 0) {
        --stepsUnseen;
        return;
    }
    if (card.update(dt)) changes.bump();
    for (Message& message : messages) message.remaining -= dt;
    // For example, a message with 0.1 s left and dt 0.25 drops to -0.15 and is erased; the
    // revision moves only when something was erased.
    const auto expired = std::remove_if(messages.begin(), messages.end(),
                                        [](const Message& message) { return message.remaining <= 0.0; });
    if (expired == messages.end()) return;
    messages.erase(expired, messages.end());
    changes.bump();
}

void HudState::offerContinue(std::optional<std::size_t> continueBoard) {
    continueAt = continueBoard;
    changes.bump();
}

void HudState::offerHelp() {
    helpOffered = true;
    changes.bump();
}

void HudState::setSoundMuted(bool soundMuted) {
    // Setting the same value again bumps nothing, so a caller may pass the setting every frame.
    if (muted == soundMuted) return;
    muted = soundMuted;
    changes.bump();
}

void HudState::showHint(std::optional<RollDirection> given) {
    hint = given;
    // An empty hint still shows, as the no-hint message; only a given direction counts.
    hintMissing = !given;
    if (given) ++hintsGiven;
    changes.bump();
}

void HudState::clearHint() {
    if (!hint && !hintMissing) return;
    hint.reset();
    hintMissing = false;
    changes.bump();
}

std::vector<std::string> HudState::statusLines() const {
    // Boards are numbered from 0 inside and from 1 on screen: board 0 reads as Board 1.
    const std::string number = std::to_string(board + 1);
    std::vector<std::string> lines = {
        facts.endless ? "Endless " + std::to_string(facts.endless->seed) + ", board " + number
                      : "Board " + number + " / " + std::to_string(facts.count),
        "Moves " + std::to_string(moves), "Par " + numberOrDash(facts.par),
        facts.endless ? "Best run " + std::to_string(facts.endless->bestRun) : "Best " + numberOrDash(facts.best)};
    if (hintsGiven > 0) lines.push_back("Hints " + std::to_string(hintsGiven));
    if (muted) lines.push_back("Sound off (M)");
    return lines;
}

std::vector<std::string> HudState::messageLines() const {
    std::vector<std::string> lines;
    for (const Message& message : messages) lines.push_back(message.text);
    if (hint) lines.push_back(std::string("Hint: roll ") + rollWord(*hint));
    if (hintMissing) lines.push_back("No hint: the board cannot be solved from here");
    if (!facts.unplayable.empty()) lines.push_back(facts.unplayable);
    // Shown only on board 0 before any other board was entered; coming back to board 0 keeps it
    // hidden.
    if (continueAt && board == 0 && !leftFirstBoard) {
        lines.push_back("Press N to continue at board " + std::to_string(*continueAt + 1));
    }
    if (helpOffered) lines.push_back("F1: help");
    return lines;
}
