#include "input/TouchGestures.h"

#include <algorithm>
#include <cmath>

Action rollForSwipe(float dx, float dy, int yawDegrees) {
    // A turn by +yaw carries the board's +x towards screen up, anticlockwise
    // on the screen; the swipe, with y up, is turned clockwise by as much.
    const float radians = static_cast<float>(yawDegrees) * 3.14159265f / 180.0f;
    const float upX = dx;
    const float upY = -dy;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float boardRight = upX * c + upY * s;
    const float boardAway = -upX * s + upY * c;
    if (std::fabs(boardRight) >= std::fabs(boardAway)) return boardRight >= 0.0f ? Action::RollRight : Action::RollLeft;
    return boardAway > 0.0f ? Action::RollUp : Action::RollDown;
}

float TouchGestures::midpointX() const {
    // The first two fingers down (lowest ids) steer; a third is ignored.
    auto finger = fingers.begin();
    const float first = finger->second.x;
    ++finger;
    return (first + finger->second.x) / 2.0f;
}

void TouchGestures::restartDrag() {
    if (fingers.size() >= 2) dragLastX = midpointX();
}

GestureOutcome TouchGestures::onTouch(const TouchPoint& point, float canvasWidth, float canvasHeight, int yawDegrees) {
    GestureOutcome outcome;
    switch (point.phase) {
        case TouchPhase::Start:
            fingers[point.id] = Finger{point.x, point.y, point.x, point.y};
            if (fingers.size() >= 2) {
                dragging = true;
                dragCarry = 0.0f;
                restartDrag();
            }
            return outcome;
        case TouchPhase::Move: {
            const auto found = fingers.find(point.id);
            if (found == fingers.end()) return outcome;
            found->second.x = point.x;
            found->second.y = point.y;
            if (!dragging || fingers.size() < 2) return outcome;
            const float midpoint = midpointX();
            const float degrees = (midpoint - dragLastX) * turnDegreesPerCssPixel + dragCarry;
            dragLastX = midpoint;
            outcome.turnDegrees = static_cast<int>(std::trunc(degrees));
            dragCarry = degrees - static_cast<float>(outcome.turnDegrees);
            return outcome;
        }
        case TouchPhase::End:
        case TouchPhase::Cancel:
            break;
    }
    const auto found = fingers.find(point.id);
    if (found == fingers.end()) return outcome;
    const Finger finger = found->second;
    fingers.erase(found);
    if (dragging) {
        // The fingers left carry on the drag from where they are.
        if (fingers.empty()) dragging = false;
        restartDrag();
        return outcome;
    }
    if (point.phase == TouchPhase::Cancel) return outcome;
    // Judged as the finger lifts, not as it passes the threshold: until then
    // a second finger may still make the gesture a turn, and a roll already
    // made could not be taken back.
    const float dx = point.x - finger.startX;
    const float dy = point.y - finger.startY;
    const float threshold = swipeThresholdShare * std::min(canvasWidth, canvasHeight);
    if (std::hypot(dx, dy) < threshold) {
        outcome.tap = TouchTap{point.x, point.y};
    } else {
        outcome.roll = rollForSwipe(dx, dy, yawDegrees);
    }
    return outcome;
}
