#pragma once
// The gamepads connected now, sampled once a frame: on the desktop through
// GLFW 3.3's gamepad API, whose built-in mapping database lays out every pad
// it knows as PadState's standard layout (a joystick it does not know is
// not read); in the browser through the page's Gamepad API. Never blocks:
// each call reads what the system last reported. Needs glfw2::init().

#include <vector>

#include "input/ConnectedPads.h"

namespace gamepads {

std::vector<PadSample> sample();

}  // namespace gamepads
