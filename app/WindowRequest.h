#pragma once
// How the game's window opens. The design's window is 1024 x 768 and keeps
// that picture whatever becomes of the window; a window of a size asked for
// (in screen coordinates) may be resized, and full screen takes the primary
// monitor at its current video mode. In those two the picture follows the
// window's framebuffer. No GL, no GLFW: the command line fills it in.

#include "scene/ViewGeometry.h"

struct WindowRequest {
    enum class Mode { Designed, Sized, FullScreen };
    Mode mode = Mode::Designed;
    // The size of a Sized window.
    int width = viewGeometry::windowWidth;
    int height = viewGeometry::windowHeight;
};
