#include "platform/Glfw2.h"

#include <utility>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/em_asm.h>
#include <emscripten/html5.h>
#endif

#include "input/KeyCodes.h"
#include "platform/CappedClock.h"

// The table of actions names keys by these codes without GLFW's header.
static_assert(keys::A == GLFW_KEY_A && keys::B == GLFW_KEY_B && keys::C == GLFW_KEY_C && keys::D == GLFW_KEY_D &&
              keys::E == GLFW_KEY_E && keys::H == GLFW_KEY_H && keys::M == GLFW_KEY_M && keys::N == GLFW_KEY_N &&
              keys::P == GLFW_KEY_P && keys::R == GLFW_KEY_R && keys::S == GLFW_KEY_S && keys::T == GLFW_KEY_T &&
              keys::W == GLFW_KEY_W && keys::Z == GLFW_KEY_Z);
static_assert(keys::Digit1 == GLFW_KEY_1 && keys::Digit6 == GLFW_KEY_6 && keys::F2 == GLFW_KEY_F2);
static_assert(keys::Escape == GLFW_KEY_ESCAPE && keys::Enter == GLFW_KEY_ENTER &&
              keys::Backspace == GLFW_KEY_BACKSPACE && keys::Right == GLFW_KEY_RIGHT && keys::Left == GLFW_KEY_LEFT &&
              keys::Down == GLFW_KEY_DOWN && keys::Up == GLFW_KEY_UP && keys::PageUp == GLFW_KEY_PAGE_UP &&
              keys::PageDown == GLFW_KEY_PAGE_DOWN && keys::Home == GLFW_KEY_HOME &&
              keys::KeypadEnter == GLFW_KEY_KP_ENTER);
static_assert(keys::F1 == GLFW_KEY_F1 && keys::F3 == GLFW_KEY_F3 && keys::F4 == GLFW_KEY_F4 && keys::F9 == GLFW_KEY_F9);
static_assert(keys::LeftShift == GLFW_KEY_LEFT_SHIFT && keys::RightSuper == GLFW_KEY_RIGHT_SUPER &&
              GLFW_KEY_LEFT_SHIFT < GLFW_KEY_LEFT_CONTROL && GLFW_KEY_RIGHT_ALT < GLFW_KEY_RIGHT_SUPER);
// The code the character "?" arrives as must be no key's: GLFW 3 has none
// between = and A.
static_assert(keys::QuestionMark > GLFW_KEY_EQUAL && keys::QuestionMark < GLFW_KEY_A);
// Nor may Alt+Enter's, nor the Control chords'.
static_assert(keys::AltEnter > GLFW_KEY_LAST && keys::F11 == GLFW_KEY_F11);
static_assert(keys::withControl(keys::A) > keys::AltEnter);

namespace glfw2 {
namespace {

GLFWwindow* window = nullptr;
KeyCallback keyCallback = nullptr;
CharacterCallback characterCallback = nullptr;
// Presses of the left and right buttons not yet asked about.
bool clickedSinceAsked[2] = {false, false};
TouchCallback touchCallback = nullptr;
// Fingers on the canvas now; the browser's GLFW reads them as a held left
// button, which must not turn the view.
int fingersDown = 0;
bool hiddenWindows = false;
std::vector<std::pair<int, int>> pendingHints;

// Where the window goes back to when it leaves full screen, in screen
// coordinates.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
WindowPlace windowedPlace;

// GLFW 3 defines context profiles only from OpenGL 3.2 on and refuses a
// profile request for an earlier version, so such a request is raised to 3.2.
constexpr int firstProfileMinor = 2;

constexpr const char* windowClass = "tumbleford";

void applyHints(const std::vector<std::pair<int, int>>& hints) {
    int major = 0;
    int minor = 0;
    bool profileRequested = false;
    for (const auto& [target, value] : hints) {
        switch (target) {
            case WINDOW_NO_RESIZE:
                glfwWindowHint(GLFW_RESIZABLE, value ? GLFW_FALSE : GLFW_TRUE);
                break;
            case OPENGL_VERSION_MAJOR:
                major = value;
                break;
            case OPENGL_VERSION_MINOR:
                minor = value;
                break;
            case OPENGL_FORWARD_COMPAT:
                glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, value ? GLFW_TRUE : GLFW_FALSE);
                break;
            case OPENGL_PROFILE:
                profileRequested = value == OPENGL_CORE_PROFILE;
                break;
            default:
                break;
        }
    }
    if (profileRequested) {
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        if (major < 3 || (major == 3 && minor < firstProfileMinor)) {
            major = 3;
            minor = firstProfileMinor;
        }
    }
    if (major > 0) {
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, major);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, minor);
    }
}

void setBitsHint(int hint, int bits) {
    // 2.7 reads 0 as "whatever the system likes"; GLFW 3 keeps its default then.
    if (bits > 0) glfwWindowHint(hint, bits);
}

}  // namespace

int keyByTypedName(int key, const char* name) {
    if (name == nullptr || name[0] == '\0' || name[1] != '\0') return key;
    const char letter = name[0];
    if (letter >= 'a' && letter <= 'z') return GLFW_KEY_A + (letter - 'a');
    if (letter >= 'A' && letter <= 'Z') return GLFW_KEY_A + (letter - 'A');
    return key;
}

namespace {

// The name of the key as the player's layout types it. The browser's GLFW
// has no key names, but it already codes a letter key by the letter the
// layout types (the DOM's key code), so there the code stands as it is.
const char* typedKeyName(int key, int scancode) {
#ifdef __EMSCRIPTEN__
    (void)key;
    (void)scancode;
    return nullptr;
#else
    return glfwGetKeyName(key, scancode);
#endif
}

void forwardKey(GLFWwindow*, int key, int scancode, int action, int mods) {
    // 2.7 had no key repeat unless asked for, so a held key is one press.
    if (action == GLFW_REPEAT || keyCallback == nullptr) return;
    // 2.7's callback knows no modifiers: the chords the game binds arrive as
    // codes of their own.
    int delivered = key == GLFW_KEY_ENTER && (mods & GLFW_MOD_ALT) != 0
                        ? keys::AltEnter
                        : keyByTypedName(key, typedKeyName(key, scancode));
    if ((mods & GLFW_MOD_CONTROL) != 0 && delivered >= GLFW_KEY_A && delivered <= GLFW_KEY_Z)
        delivered = keys::withControl(delivered);
    keyCallback(delivered, action == GLFW_PRESS ? GLFW_PRESS : GLFW_RELEASE);
}

void recordClick(GLFWwindow*, int button, int action, int) {
    if (action == GLFW_PRESS && (button == GLFW_MOUSE_BUTTON_LEFT || button == GLFW_MOUSE_BUTTON_RIGHT))
        clickedSinceAsked[button == GLFW_MOUSE_BUTTON_LEFT ? 0 : 1] = true;
}

// "?" sits on a different key on every layout, and on none of them alone:
// it is taken from the character typed, as a press of a code of its own.
void forwardCharacter(GLFWwindow*, unsigned int codepoint) {
    if (characterCallback != nullptr) characterCallback(codepoint);
    if (codepoint == '?' && keyCallback != nullptr) keyCallback(keys::QuestionMark, GLFW_PRESS);
}

#ifdef __EMSCRIPTEN__
constexpr const char* canvasSelector = "#canvas";

TouchPhase phaseOf(int eventType) {
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            return TouchPhase::Start;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            return TouchPhase::Move;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            return TouchPhase::End;
        default:
            return TouchPhase::Cancel;
    }
}

// Handled means the page's default is prevented: no scroll, no zoom, and
// no mouse events made up after the touch, which GLFW would read as clicks.
EM_BOOL forwardTouch(int eventType, const EmscriptenTouchEvent* event, void*) {
    const TouchPhase phase = phaseOf(eventType);
    double canvasWidth = 0.0;
    double canvasHeight = 0.0;
    emscripten_get_element_css_size(canvasSelector, &canvasWidth, &canvasHeight);
    int lifted = 0;
    for (int index = 0; index < event->numTouches; ++index) {
        const EmscriptenTouchPoint& touch = event->touches[index];
        if (!touch.isChanged) continue;
        if (phase == TouchPhase::End || phase == TouchPhase::Cancel) ++lifted;
        if (touchCallback == nullptr) continue;
        touchCallback(TouchPoint{static_cast<int>(touch.identifier), static_cast<float>(touch.targetX),
                                 static_cast<float>(touch.targetY), phase},
                      static_cast<float>(canvasWidth), static_cast<float>(canvasHeight));
    }
    fingersDown = event->numTouches - lifted;
    return EM_TRUE;
}

void listenToTouches() {
    emscripten_set_touchstart_callback(canvasSelector, nullptr, EM_TRUE, forwardTouch);
    emscripten_set_touchmove_callback(canvasSelector, nullptr, EM_TRUE, forwardTouch);
    emscripten_set_touchend_callback(canvasSelector, nullptr, EM_TRUE, forwardTouch);
    emscripten_set_touchcancel_callback(canvasSelector, nullptr, EM_TRUE, forwardTouch);
}

// A browser stops a hidden tab's animation frames; the first frame after it
// shows again would advance the game by the whole time away, finishing a
// roll or a glide in one step the player never sees. On the web the clock
// advances at most 0.1 s between two readings (the game reads it once a
// frame): a 0.2 s roll or glide always takes at least two frames, and the
// game slows down only where the browser draws fewer than 10 frames a second.
CappedClock webClock(0.1);
#endif

}  // namespace

int init() {
    return glfwInit() == GLFW_TRUE ? 1 : 0;
}

void openWindowHint(int target, int hint) {
    pendingHints.emplace_back(target, hint);
}

int openWindow(int width, int height, int redBits, int greenBits, int blueBits, int alphaBits, int depthBits,
               int stencilBits, int mode) {
    std::vector<std::pair<int, int>> hints;
    hints.swap(pendingHints);
    if (window != nullptr) return 0;

    glfwDefaultWindowHints();
    applyHints(hints);
    setBitsHint(GLFW_RED_BITS, redBits);
    setBitsHint(GLFW_GREEN_BITS, greenBits);
    setBitsHint(GLFW_BLUE_BITS, blueBits);
    setBitsHint(GLFW_ALPHA_BITS, alphaBits);
    setBitsHint(GLFW_DEPTH_BITS, depthBits);
    setBitsHint(GLFW_STENCIL_BITS, stencilBits);
    if (hiddenWindows) glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
#ifdef __EMSCRIPTEN__
    // A page lays a canvas with alpha over whatever lies behind it, where a
    // desktop window never shows its alpha: the canvas is made opaque.
    glfwWindowHint(GLFW_ALPHA_BITS, 0);
#else
    // Docks tie a window to its desktop entry by the window's class; the
    // entry's StartupWMClass names the same.
    glfwWindowHintString(GLFW_X11_CLASS_NAME, windowClass);
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, windowClass);
#endif

    GLFWmonitor* monitor = mode == FULLSCREEN ? glfwGetPrimaryMonitor() : nullptr;
    const GLFWvidmode* desktop = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    // At the monitor's own refresh rate, so that a full screen of the
    // desktop's size changes no video mode.
    if (desktop != nullptr) glfwWindowHint(GLFW_REFRESH_RATE, desktop->refreshRate);
    window = glfwCreateWindow(width, height, "", monitor, nullptr);
    if (window == nullptr) return 0;
    glfwMakeContextCurrent(window);
    glfwSetKeyCallback(window, forwardKey);
    glfwSetCharCallback(window, forwardCharacter);
    glfwSetMouseButtonCallback(window, recordClick);
#ifdef __EMSCRIPTEN__
    listenToTouches();
#endif
    if (desktop != nullptr) {
        int monitorX = 0;
        int monitorY = 0;
        glfwGetMonitorPos(monitor, &monitorX, &monitorY);
        windowedPlace.width = desktop->width * 3 / 4;
        windowedPlace.height = desktop->height * 3 / 4;
        windowedPlace.x = monitorX + (desktop->width - windowedPlace.width) / 2;
        windowedPlace.y = monitorY + (desktop->height - windowedPlace.height) / 2;
    }
    return 1;
}

void setWindowTitle(const char* title) {
    if (window != nullptr) glfwSetWindowTitle(window, title);
}

int getWindowParam(int param) {
    if (param == OPENED) return window != nullptr && !glfwWindowShouldClose(window) ? 1 : 0;
    return 0;
}

int getKey(int key) {
    return window != nullptr && glfwGetKey(window, key) == GLFW_PRESS ? GLFW_PRESS : GLFW_RELEASE;
}

void setKeyCallback(KeyCallback callback) {
    keyCallback = callback;
}

void getMousePos(int* x, int* y) {
    double cursorX = 0.0;
    double cursorY = 0.0;
    if (window != nullptr) glfwGetCursorPos(window, &cursorX, &cursorY);
    *x = static_cast<int>(cursorX);
    *y = static_cast<int>(cursorY);
}

void getMousePosInPixels(float* x, float* y) {
    double cursorX = 0.0;
    double cursorY = 0.0;
    if (window != nullptr) glfwGetCursorPos(window, &cursorX, &cursorY);
    float scale = pixelsPerCssPixel();
#ifndef __EMSCRIPTEN__
    int screenWidth = 0;
    int screenHeight = 0;
    int width = 0;
    int height = 0;
    if (window != nullptr) glfwGetWindowSize(window, &screenWidth, &screenHeight);
    getFramebufferSize(&width, &height);
    if (screenWidth > 0 && width > 0) scale = static_cast<float>(width) / static_cast<float>(screenWidth);
#endif
    *x = static_cast<float>(cursorX) * scale;
    *y = static_cast<float>(cursorY) * scale;
}

bool mouseButtonHeldOrClicked(int button) {
    const bool held = getMouseButton(button) == GLFW_PRESS;
    if (button != GLFW_MOUSE_BUTTON_LEFT && button != GLFW_MOUSE_BUTTON_RIGHT) return held;
    bool& clicked = clickedSinceAsked[button == GLFW_MOUSE_BUTTON_LEFT ? 0 : 1];
    const bool counted = held || (clicked && fingersDown == 0);
    clicked = false;
    return counted;
}

bool shiftDown() {
    return window != nullptr && (glfwGetKey(window, GLFW_KEY_LEFT_SHIFT) == GLFW_PRESS ||
                                 glfwGetKey(window, GLFW_KEY_RIGHT_SHIFT) == GLFW_PRESS);
}

void copyBoardCode(const std::string& code) {
#ifdef __EMSCRIPTEN__
    // The page makes the address and copies it, as its Share button does.
    EM_ASM(
        {
            if (Module.copyBoardAddress) Module.copyBoardAddress(UTF8ToString($0));
        },
        code.c_str());
#else
    if (window != nullptr) glfwSetClipboardString(window, code.c_str());
#endif
}

void setCharacterCallback(CharacterCallback callback) {
    characterCallback = callback;
}

void setTouchCallback(TouchCallback callback) {
    touchCallback = callback;
}

float pixelsPerCssPixel() {
#ifdef __EMSCRIPTEN__
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    int width = 0;
    int height = 0;
    emscripten_get_element_css_size(canvasSelector, &cssWidth, &cssHeight);
    getFramebufferSize(&width, &height);
    if (cssWidth <= 0.0 || width <= 0) return 1.0f;
    return static_cast<float>(width / cssWidth);
#else
    return 1.0f;
#endif
}

int getMouseButton(int button) {
    if (fingersDown > 0) return GLFW_RELEASE;
    return window != nullptr && glfwGetMouseButton(window, button) == GLFW_PRESS ? GLFW_PRESS : GLFW_RELEASE;
}

void getFramebufferSize(int* width, int* height) {
    *width = 0;
    *height = 0;
    if (window == nullptr) return;
#ifdef __EMSCRIPTEN__
    // The page sizes the canvas's drawing buffer (web/shell.html); the
    // browser's GLFW only knows the sizes it set itself, and in full screen
    // it takes the screen's size in CSS pixels.
    emscripten_webgl_get_drawing_buffer_size(emscripten_webgl_get_current_context(), width, height);
#else
    glfwGetFramebufferSize(window, width, height);
#endif
}

void getDesktopMode(int* width, int* height) {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    *width = mode != nullptr ? mode->width : 0;
    *height = mode != nullptr ? mode->height : 0;
}

void setWindowSize(int width, int height) {
    if (window != nullptr) glfwSetWindowSize(window, width, height);
}

#ifdef __EMSCRIPTEN__
bool fullScreen() {
    EmscriptenFullscreenChangeEvent status;
    return emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.isFullscreen;
}

// A page may enter full screen only while it handles the player's input,
// and the key callback runs inside the key's own event: the page's toggle
// (the one its full-screen button calls) is called there and then, where
// the html5 request would wait for an input handler the game never sets.
void toggleFullScreen() {
    EM_ASM({
        if (Module.toggleFullScreen) Module.toggleFullScreen();
    });
}
#else
bool fullScreen() {
    return window != nullptr && glfwGetWindowMonitor(window) != nullptr;
}

void toggleFullScreen() {
    if (window == nullptr) return;
    if (fullScreen()) {
        glfwSetWindowMonitor(window, nullptr, windowedPlace.x, windowedPlace.y, windowedPlace.width,
                             windowedPlace.height, GLFW_DONT_CARE);
        return;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    if (mode == nullptr) return;
    glfwGetWindowPos(window, &windowedPlace.x, &windowedPlace.y);
    glfwGetWindowSize(window, &windowedPlace.width, &windowedPlace.height);
    glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}
#endif

double getTime() {
#ifdef __EMSCRIPTEN__
    return webClock.read(glfwGetTime());
#else
    return glfwGetTime();
#endif
}

void swapBuffers() {
    if (window == nullptr) return;
    // GLFW 3 no longer polls inside the swap; polling first keeps the 2.7
    // order, where the key callback ran after the frame's last draw.
    glfwPollEvents();
    glfwSwapBuffers(window);
}

void terminate() {
    glfwTerminate();
    window = nullptr;
}

void setHiddenWindows(bool hidden) {
    hiddenWindows = hidden;
}

}  // namespace glfw2
