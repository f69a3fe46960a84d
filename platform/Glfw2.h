#pragma once
// The windowing calls the game was designed against (the GLFW 2.7 API),
// each mapped onto GLFW 3.3. This is the only module that calls GLFW; the
// header pulls in GLFW 3 for its named key and button constants only.
// One window per process, as in 2.7.

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <string>

#include "input/TouchGestures.h"

namespace glfw2 {

// Window hint targets and values with their 2.7 numbers.
constexpr int WINDOW_NO_RESIZE = 0x20012;
constexpr int OPENGL_VERSION_MAJOR = 0x20014;
constexpr int OPENGL_VERSION_MINOR = 0x20015;
constexpr int OPENGL_FORWARD_COMPAT = 0x20016;
constexpr int OPENGL_PROFILE = 0x20018;
constexpr int OPENGL_CORE_PROFILE = 0x50001;
constexpr int OPENED = 0x20001;
constexpr int WINDOW = 0x10001;
constexpr int FULLSCREEN = 0x10002;

using KeyCallback = void (*)(int key, int action);
// A character typed (a Unicode code point), after the key callback heard
// the key that typed it.
using CharacterCallback = void (*)(unsigned int codepoint);
// One touch point's change on the page's canvas, in CSS pixels from its top
// left corner, with the canvas's size in CSS pixels.
using TouchCallback = void (*)(const TouchPoint& point, float canvasWidth, float canvasHeight);

// GLFW 3 names keys by where they sit on a US keyboard. The key callback
// gets a letter key as the letter the player's layout types on it (name is
// what GLFW says the key types), so that W, A, S, D, Z and the other letter
// keys mean what their labels say on any layout; a key that types no ASCII
// letter keeps its position code.
int keyByTypedName(int key, const char* name);

int init();
void openWindowHint(int target, int hint);
// Applies the hints given since the previous call and then forgets them.
int openWindow(int width, int height, int redBits, int greenBits, int blueBits, int alphaBits, int depthBits,
               int stencilBits, int mode);
void setWindowTitle(const char* title);
int getWindowParam(int param);
int getKey(int key);
void setKeyCallback(KeyCallback callback);
void setCharacterCallback(CharacterCallback callback);
// Touches are delivered only in the browser (GLFW has none); there the
// page neither scrolls nor zooms under the canvas, and a touch is not also
// read as the mouse: the left button reads as up while a finger is down.
void setTouchCallback(TouchCallback callback);
// Framebuffer pixels a CSS pixel of the canvas; 1 outside the browser.
float pixelsPerCssPixel();
void getMousePos(int* x, int* y);
// The pointer in the framebuffer's pixels from its top left corner, where
// the picture is drawn (getMousePos gives screen coordinates, which a
// high-density screen or the page's canvas scales).
void getMousePosInPixels(float* x, float* y);
int getMouseButton(int button);
// Whether the button is down, or went down since the last time this was
// asked: a click shorter than a frame still counts once.
bool mouseButtonHeldOrClicked(int button);
// Either Shift key is down.
bool shiftDown();
// A board's code to the clipboard: the code itself on the desktop, the
// page's address that plays it (#board=CODE) in the browser, where the
// clipboard may be written while a key or click is handled.
void copyBoardCode(const std::string& code);
// The window's drawable size in framebuffer pixels (more than its size in
// screen coordinates on a high-density screen); 0 x 0 while minimised or
// before a window is open.
void getFramebufferSize(int* width, int* height);
// The primary monitor's current video mode, as 2.7's glfwGetDesktopMode
// gave it; 0 x 0 when there is no monitor. Needs init().
void getDesktopMode(int* width, int* height);
// Resizes the open window (its size in screen coordinates).
void setWindowSize(int width, int height);
// Full screen on the primary monitor at its current video mode, or back to
// the size and place the window had before. A window that opened full
// screen has had no place: it leaves full screen as a window of three
// quarters of the monitor, centred. In the browser, the page's full-screen
// API on the canvas: the browser allows it only while it handles a key or
// a click, which is when the key callback runs.
void toggleFullScreen();
bool fullScreen();
// Seconds since init; the game reads it once a frame. On the web it
// advances at most 0.1 s from one reading to the next (see Glfw2.cpp).
double getTime();
// Polls window and input events (the key callback runs here), then swaps.
void swapBuffers();
void terminate();

// For tools and tests: every window opened from now on is created hidden.
void setHiddenWindows(bool hidden);

}  // namespace glfw2
