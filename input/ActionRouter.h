#pragma once
// Turns the platform's key events into actions through the table of
// actions, and sends each where it belongs: to the open overlay first, else
// to the game. The help screen closes on any key press (a lone modifier
// such as Shift is no key press), and that key is then spent: its release,
// and the character it types ("?" would open the help again), are dropped.
// What an open overlay does not take goes on to the game. Pad buttons and
// touch arrive as actions, not keys, and go the same way. No GL, no GLFW.

#include <optional>

#include "input/Action.h"
#include "input/ActionTable.h"

// What the router needs of the game.
class ActionTarget {
public:
    virtual ~ActionTarget() = default;
    virtual bool overlayOpen() const = 0;
    virtual bool helpOnTop() const = 0;
    virtual void closeHelp() = 0;
    // The open overlay's own use of an action; false when the game should
    // act on it as if no overlay were open.
    virtual bool overlayTakes(Action action) = 0;
    virtual void perform(Action action) = 0;
};

class ActionRouter {
public:
    explicit ActionRouter(ActionTarget& target);

    void onKey(int key, KeyEdge edge);
    // One press of a pad's button or one touch gesture. Like a key, any
    // such press closes the help and does nothing else.
    void onRequest(const ActionRequest& request);
    // The key's press went to an overlay and it is still down: Escape held
    // after it closed one is no request to quit.
    bool spent(int key) const;
    // A key taken outside the table (typing): its release, and Escape held
    // after it, ask for nothing.
    void spend(int key) { spentKey = key; }

private:
    ActionTarget& target;
    // The key whose press an overlay took or that closed one, until its release.
    std::optional<int> spentKey;
    // The character that key types arrives as the next event, if at all.
    bool spentKeyMayType = false;
};
