#include "input/ActionRouter.h"

#include "input/KeyCodes.h"

ActionRouter::ActionRouter(ActionTarget& actionTarget) : target(actionTarget) {
}

bool actsUnderOverlay(Action action) {
    switch (action) {
        case Action::Display:
        case Action::Mute:
        case Action::Wireframe:
        case Action::Filtering:
        case Action::Blending:
            return true;
        default:
            return false;
    }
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

    if (target.openOverlay() == OverlayKind::Help) {
        if (edge == KeyEdge::Release || keys::isModifier(key)) return;
        target.closeOverlay();
        spentKey = key;
        spentKeyMayType = true;
        return;
    }

    const std::optional<Action> action = actionForKey(key, edge);
    if (!action) return;
    if (target.openOverlay() != OverlayKind::None) {
        const bool taken = target.overlayTakes(*action);
        if (!taken && *action == Action::Quit) target.closeOverlay();
        if (taken || *action == Action::Quit) {
            if (edge == KeyEdge::Press) spentKey = key;
            return;
        }
        if (!actsUnderOverlay(*action)) return;
    }
    target.perform(*action);
}

bool ActionRouter::spent(int key) const {
    return spentKey == key;
}
