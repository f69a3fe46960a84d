#pragma once
// The gamepads connected now, each with its own reader (input/PadReader.h),
// kept by the slot the platform gives it. Each frame's sample is compared
// with the last one's: a pad that came says so in one line, one that went
// in another, and a pad that went mid-press comes back with a new reader,
// so nothing it held before stays held. No GL, no GLFW.

#include <map>
#include <string>
#include <vector>

#include "input/PadReader.h"
#include "input/PadState.h"

// One connected pad as the platform sampled it this frame. Slots count
// from 0; the player sees them counted from 1.
struct PadSample {
    int slot = 0;
    std::string name;
    PadState state;
};

class ConnectedPads {
public:
    // The frame's requests and turn from every pad in samples, in slot
    // order; lines gets "Gamepad 1 connected: <name>" for each pad new
    // since the last call and "Gamepad 1 disconnected" for each one gone.
    PadFrame read(const std::vector<PadSample>& samples, double dt, std::vector<std::string>& lines);

private:
    std::map<int, PadReader> readers;
};
