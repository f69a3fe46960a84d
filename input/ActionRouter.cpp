/*
 * Keeps two pieces of state across key events: the spent key, held until its release arrives, and
 * a one-event flag for the character that key may type. onKey checks them before any lookup, then
 * routes to the help first, then to the open overlay, then to the game. onRequest follows the same
 * order for pad and touch requests but keeps no key state.
 */
#include "input/ActionRouter.h"

#include "input/KeyCodes.h"

ActionRouter::ActionRouter(ActionTarget& actionTarget) : target(actionTarget) {
}

void ActionRouter::onKey(int key, KeyEdge edge) {
    // A character comes right after the press of the key that typed it.
    const bool typedBySpentKey = spentKeyMayType && key == keys::QuestionMark;
    spentKeyMayType = false;
    if (typedBySpentKey) return;
    if (edge == KeyEdge::Release && spentKey == key) {
        spentKey.reset();
        return;
    }

    if (target.helpOnTop()) {
        // The release of the key that opened the help, such as F1, lands here and leaves the help
        // open.
        if (edge == KeyEdge::Release || keys::isModifier(key)) return;
        target.closeHelp();
        spentKey = key;
        spentKeyMayType = true;
        return;
    }

    std::optional<Action> action = actionForKey(key, edge);
    // Control with a letter the table does not bind is the letter.
    if (!action && keys::isControlChord(key)) action = actionForKey(key - keys::controlChordBase, edge);
    if (!action) return;
    if (target.overlayOpen() && target.overlayTakes(*action)) {
        // Spending the press drops its release at the top and makes spent() report the key while
        // it is held.
        if (edge == KeyEdge::Press) spentKey = key;
        return;
    }
    target.perform(*action);
}

void ActionRouter::onRequest(const ActionRequest& request) {
    // With neither slot set, nothing happens, not even closing the help.
    if (!request.inGame && !request.inOverlay) return;
    if (target.helpOnTop()) {
        target.closeHelp();
        return;
    }
    // The overlay's slot is offered first; if only inOverlay is set and the overlay declines it,
    // nothing is performed.
    if (target.overlayOpen()) {
        if (request.inOverlay && target.overlayTakes(*request.inOverlay)) return;
        if (request.inGame && target.overlayTakes(*request.inGame)) return;
    }
    if (request.inGame) target.perform(*request.inGame);
}

// An empty spentKey never equals a key.
bool ActionRouter::spent(int key) const {
    return spentKey == key;
}
