#include "platform/Gamepads.h"

#include <cstddef>
#include <iterator>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#else
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#endif

namespace gamepads {

#ifdef __EMSCRIPTEN__

namespace {

// The browser's "standard" mapping, button by button, as PadState's.
// Index 6 and 7 are the triggers, which PadState keeps as axes.
constexpr int noButton = -1;
constexpr int standardButtons[] = {
    static_cast<int>(PadButton::A),
    static_cast<int>(PadButton::B),
    static_cast<int>(PadButton::X),
    static_cast<int>(PadButton::Y),
    static_cast<int>(PadButton::LeftBumper),
    static_cast<int>(PadButton::RightBumper),
    noButton,
    noButton,
    static_cast<int>(PadButton::Back),
    static_cast<int>(PadButton::Start),
    static_cast<int>(PadButton::LeftStickClick),
    static_cast<int>(PadButton::RightStickClick),
    static_cast<int>(PadButton::DpadUp),
    static_cast<int>(PadButton::DpadDown),
    static_cast<int>(PadButton::DpadLeft),
    static_cast<int>(PadButton::DpadRight),
    static_cast<int>(PadButton::Guide),
};
constexpr int standardLeftTrigger = 6;
constexpr int standardRightTrigger = 7;
// The standard mapping's axes 0 to 3 are the sticks in PadState's order.
constexpr int standardStickAxes = 4;

// A trigger is an analog button from 0 to 1 in the page; PadState keeps
// GLFW's -1 (let go) to 1. An absent one is let go.
float trigger(const EmscriptenGamepadEvent& pad, int button) {
    return button < pad.numButtons ? static_cast<float>(pad.analogButton[button] * 2.0 - 1.0) : -1.0f;
}

// A pad whose mapping is not "standard" is read with the standard layout
// all the same: the browser gives no other, and many such pads come close
// to it (the face buttons and the left stick first), which beats ignoring
// them.
PadState fromStandardMapping(const EmscriptenGamepadEvent& pad) {
    PadState state;
    for (int button = 0; button < pad.numButtons && button < static_cast<int>(std::size(standardButtons)); ++button) {
        const int ours = standardButtons[button];
        if (ours != noButton) state.buttons[static_cast<std::size_t>(ours)] = pad.digitalButton[button] != 0;
    }
    for (int axis = 0; axis < pad.numAxes && axis < standardStickAxes; ++axis) {
        state.axes[static_cast<std::size_t>(axis)] = static_cast<float>(pad.axis[axis]);
    }
    state.axes[static_cast<std::size_t>(PadAxis::LeftTrigger)] = trigger(pad, standardLeftTrigger);
    state.axes[static_cast<std::size_t>(PadAxis::RightTrigger)] = trigger(pad, standardRightTrigger);
    return state;
}

}  // namespace

std::vector<PadSample> sample() {
    std::vector<PadSample> pads;
    // A browser without the Gamepad API has no pads.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return pads;
    const int slots = emscripten_get_num_gamepads();
    for (int slot = 0; slot < slots; ++slot) {
        EmscriptenGamepadEvent pad;
        if (emscripten_get_gamepad_status(slot, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected) continue;
        pads.push_back({slot, pad.id, fromStandardMapping(pad)});
    }
    return pads;
}

#else

// GLFW's gamepad state is PadState's layout, index for index.
static_assert(static_cast<int>(PadButton::A) == GLFW_GAMEPAD_BUTTON_A &&
              static_cast<int>(PadButton::Y) == GLFW_GAMEPAD_BUTTON_Y &&
              static_cast<int>(PadButton::LeftBumper) == GLFW_GAMEPAD_BUTTON_LEFT_BUMPER &&
              static_cast<int>(PadButton::Back) == GLFW_GAMEPAD_BUTTON_BACK &&
              static_cast<int>(PadButton::Guide) == GLFW_GAMEPAD_BUTTON_GUIDE &&
              static_cast<int>(PadButton::RightStickClick) == GLFW_GAMEPAD_BUTTON_RIGHT_THUMB &&
              static_cast<int>(PadButton::DpadUp) == GLFW_GAMEPAD_BUTTON_DPAD_UP &&
              static_cast<int>(PadButton::DpadLeft) == GLFW_GAMEPAD_BUTTON_DPAD_LEFT &&
              padButtonCount == GLFW_GAMEPAD_BUTTON_LAST + 1);
static_assert(static_cast<int>(PadAxis::LeftX) == GLFW_GAMEPAD_AXIS_LEFT_X &&
              static_cast<int>(PadAxis::RightY) == GLFW_GAMEPAD_AXIS_RIGHT_Y &&
              static_cast<int>(PadAxis::LeftTrigger) == GLFW_GAMEPAD_AXIS_LEFT_TRIGGER &&
              padAxisCount == GLFW_GAMEPAD_AXIS_LAST + 1);

std::vector<PadSample> sample() {
    std::vector<PadSample> pads;
    for (int slot = GLFW_JOYSTICK_1; slot <= GLFW_JOYSTICK_LAST; ++slot) {
        GLFWgamepadstate glfwState;
        // False for an empty slot and for a joystick with no gamepad mapping.
        if (!glfwGetGamepadState(slot, &glfwState)) continue;
        PadSample pad;
        pad.slot = slot;
        const char* name = glfwGetGamepadName(slot);
        pad.name = name != nullptr ? name : "";
        for (std::size_t button = 0; button < padButtonCount; ++button) {
            pad.state.buttons[button] = glfwState.buttons[button] == GLFW_PRESS;
        }
        for (std::size_t axis = 0; axis < padAxisCount; ++axis) pad.state.axes[axis] = glfwState.axes[axis];
        pads.push_back(pad);
    }
    return pads;
}

#endif

}  // namespace gamepads
