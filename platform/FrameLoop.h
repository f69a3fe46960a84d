#pragma once
// Where the game's frames come from. On the desktop it is a plain loop,
// one frame after another until a frame says to stop. A browser page must
// return to the browser between frames, so on the web each frame runs in one
// of the browser's animation frames and runFrameLoop returns before the
// first: the same frame function either way, called by a different loop.

#include <functional>

// Calls frame until it returns false, then finish once.
void runFrameLoop(std::function<bool()> frame, std::function<void()> finish);
