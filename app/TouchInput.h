#pragma once
// The way into the game for touch on the page: touch points become gestures
// (input/TouchGestures.h), and a tap on an on-screen button, any other tap
// and a swipe become the same requests a key makes (app/KeyCallback.h); a
// two-finger drag turns the view as the mouse drag does. The first touch
// shows the on-screen buttons. Registered with the platform layer by the
// Application; outside the browser no touch ever arrives.

class Camera;
class EditorSession;
class TouchButtons;
struct TouchPoint;

// What touch acts on; until the buttons and camera are set touches do
// nothing. While the editor edits, a tap is its button's or paints the
// cell under it, and the game's buttons are away.
void setTouchTargets(TouchButtons* buttons, Camera* camera, EditorSession* editor);
void touchCallback(const TouchPoint& point, float canvasWidth, float canvasHeight);
