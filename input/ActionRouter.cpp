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
        if (edge == KeyEdge::Release || keys::isModifier(key)) return;
        target.closeHelp();
        spentKey = key;
        spentKeyMayType = true;
        return;
    }

    const std::optional<Action> action = actionForKey(key, edge);
    if (!action) return;
    if (target.overlayOpen() && target.overlayTakes(*action)) {
        if (edge == KeyEdge::Press) spentKey = key;
        return;
    }
    target.perform(*action);
}

bool ActionRouter::spent(int key) const {
    return spentKey == key;
}
