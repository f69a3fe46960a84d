#pragma once
// Reads a canvas's touch points as the player's gestures: a short touch is
// a tap at where the finger lifted, a longer one-finger swipe a roll, and
// two fingers dragged sideways turn the view. Positions are CSS pixels on
// the canvas, x to the right and y down. No GL, no GLFW.

#include <map>
#include <optional>

#include "input/Action.h"

enum class TouchPhase { Start, Move, End, Cancel };

struct TouchPoint {
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
    TouchPhase phase = TouchPhase::Start;
};

struct TouchTap {
    float x = 0.0f;
    float y = 0.0f;
};

// What one touch point's event made of the gesture under way; at most one
// of tap and roll, and a turn only while two fingers drag.
struct GestureOutcome {
    std::optional<TouchTap> tap;
    std::optional<Action> roll;
    // Whole degrees, as the mouse drag turns the view.
    int turnDegrees = 0;
};

// A swipe shorter than this share of the canvas's smaller side is a tap.
constexpr float swipeThresholdShare = 0.04f;
// The two-finger turn goes as the mouse drag does: a degree a CSS pixel.
constexpr float turnDegreesPerCssPixel = 1.0f;

// The roll a swipe by (dx, dy) asks for with the view turned by yawDegrees
// (the camera's yaw): the swipe is turned back by the yaw into the unturned
// view, where screen right is the board's +x and screen up its -z (away
// from the eye), and the nearest of the four board directions wins; an
// exact diagonal goes sideways.
Action rollForSwipe(float dx, float dy, int yawDegrees);

class TouchGestures {
public:
    // One touch point's change; canvas size in CSS pixels, yaw in degrees.
    GestureOutcome onTouch(const TouchPoint& point, float canvasWidth, float canvasHeight, int yawDegrees);

private:
    struct Finger {
        float startX = 0.0f;
        float startY = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
    };
    float midpointX() const;
    void restartDrag();

    std::map<int, Finger> fingers;
    // Set once a second finger touches; nothing of the gesture rolls or taps
    // until every finger has lifted.
    bool dragging = false;
    float dragLastX = 0.0f;
    // Turns of less than a degree, kept for the next move.
    float dragCarry = 0.0f;
};
