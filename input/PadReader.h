#pragma once
// One connected gamepad read frame by frame: what the frame's sample asks
// of the game. A button asks once when it goes down (holding it asks no
// more); the left stick is a second d-pad, whose push past half its travel
// rolls once along the axis pushed furthest, and rolls again only after
// both axes have come back under a quarter; the right stick's sideways
// push turns the view, faster the further it goes, in whole degrees with
// the fraction kept for the next frame. A new reader takes every button as
// up and the sticks as at rest. No GL, no GLFW.

#include <vector>

#include "input/ActionTable.h"
#include "input/PadState.h"

// What one frame of pads asks for: the requests in the order they were
// made, and the view's turn in degrees (positive as a drag to the right).
struct PadFrame {
    std::vector<ActionRequest> requests;
    int turnDegrees = 0;
};

class PadReader {
public:
    // A stick past this share of its travel rolls; both axes must come back
    // under the rest share before it rolls again, so that a stick that
    // wobbles around the half rolls once.
    static constexpr float rollTravel = 0.5f;
    static constexpr float restTravel = 0.25f;
    // The right stick turns nothing within this share of its travel, where
    // worn sticks rest; beyond it the turn grows to turnRate at full tilt.
    static constexpr float turnDeadZone = 0.2f;
    static constexpr double turnRate = 90.0;  // degrees a second

    // Adds this frame's requests and turn, dt seconds after the previous one.
    void read(const PadState& state, double dt, PadFrame& frame);

private:
    void readStick(const PadState& state, PadFrame& frame);
    void readTurn(const PadState& state, double dt, PadFrame& frame);

    PadState previous;
    bool stickRolled = false;
    // The part of a degree turned but not yet given to the view.
    double turnCarried = 0.0;
};
