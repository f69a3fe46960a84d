#pragma once
// A gamepad as the platform layer samples it once a frame, in the standard
// layout that GLFW 3.3's gamepad mappings and the browser's "standard"
// gamepad mapping both give: the buttons and axes in GLFW's order, so that
// the desktop's sample needs no translation. No GL, no GLFW.

#include <array>
#include <cstddef>

enum class PadButton {
    A,
    B,
    X,
    Y,
    LeftBumper,
    RightBumper,
    Back,
    Start,
    Guide,
    LeftStickClick,
    RightStickClick,
    DpadUp,
    DpadRight,
    DpadDown,
    DpadLeft,
};
constexpr std::size_t padButtonCount = 15;

// Sticks run from -1 to 1, right and down positive; triggers from -1 (let go)
// to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
constexpr std::size_t padAxisCount = 6;

struct PadState {
    std::array<bool, padButtonCount> buttons{};
    std::array<float, padAxisCount> axes{};

    bool pressed(PadButton button) const { return buttons[static_cast<std::size_t>(button)]; }
    float axis(PadAxis which) const { return axes[static_cast<std::size_t>(which)]; }
};
