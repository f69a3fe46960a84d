#include "input/PadReader.h"

#include <cmath>

void PadReader::read(const PadState& state, double dt, PadFrame& frame) {
    for (std::size_t button = 0; button < padButtonCount; ++button) {
        if (!state.buttons[button] || previous.buttons[button]) continue;
        const ActionRequest request = requestForPadButton(static_cast<PadButton>(button));
        if (request.inGame || request.inOverlay) frame.requests.push_back(request);
    }
    readStick(state, frame);
    readTurn(state, dt, frame);
    previous = state;
}

void PadReader::readStick(const PadState& state, PadFrame& frame) {
    const float x = state.axis(PadAxis::LeftX);
    const float y = state.axis(PadAxis::LeftY);
    if (stickRolled) {
        stickRolled = std::fabs(x) >= restTravel || std::fabs(y) >= restTravel;
        return;
    }
    if (std::fabs(x) <= rollTravel && std::fabs(y) <= rollTravel) return;
    stickRolled = true;
    // The stick is the d-pad again: it asks what the d-pad's button that way
    // asks. An exact diagonal goes sideways, so that it always goes one way.
    PadButton way = PadButton::DpadLeft;
    if (std::fabs(x) >= std::fabs(y)) {
        way = x > 0.0f ? PadButton::DpadRight : PadButton::DpadLeft;
    } else {
        way = y > 0.0f ? PadButton::DpadDown : PadButton::DpadUp;
    }
    frame.requests.push_back(requestForPadButton(way));
}

void PadReader::readTurn(const PadState& state, double dt, PadFrame& frame) {
    const float x = state.axis(PadAxis::RightX);
    const float beyond = std::fabs(x) - turnDeadZone;
    if (beyond <= 0.0f) {
        // A stick let go leaves no part of a degree to turn at the next push.
        turnCarried = 0.0;
        return;
    }
    const double tilt = std::fmin(1.0, static_cast<double>(beyond / (1.0f - turnDeadZone)));
    turnCarried += std::copysign(tilt * turnRate * dt, static_cast<double>(x));
    const double whole = std::trunc(turnCarried);
    turnCarried -= whole;
    frame.turnDegrees += static_cast<int>(whole);
}
