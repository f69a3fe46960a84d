#pragma once
// The keys the table of actions binds, by the codes the platform layer
// delivers (GLFW 3's, which the platform layer checks against these at
// compile time), so that the table and its tests need no windowing header.

namespace keys {

constexpr int Digit1 = 49;
constexpr int Digit6 = 54;
constexpr int A = 65;
constexpr int B = 66;
constexpr int C = 67;
constexpr int D = 68;
constexpr int E = 69;
constexpr int H = 72;
constexpr int M = 77;
constexpr int N = 78;
constexpr int P = 80;
constexpr int R = 82;
constexpr int S = 83;
constexpr int T = 84;
constexpr int W = 87;
constexpr int Z = 90;
constexpr int Escape = 256;
constexpr int Enter = 257;
constexpr int Backspace = 259;
constexpr int Right = 262;
constexpr int Left = 263;
constexpr int Down = 264;
constexpr int Up = 265;
constexpr int PageUp = 266;
constexpr int PageDown = 267;
constexpr int Home = 268;
constexpr int F1 = 290;
constexpr int F2 = 291;
constexpr int F3 = 292;
constexpr int F4 = 293;
constexpr int F9 = 298;
constexpr int F11 = 300;
constexpr int KeypadEnter = 335;
constexpr int LeftShift = 340;
constexpr int RightSuper = 347;

// Not a key but the character: whichever keys type "?" on the player's
// layout, the platform layer delivers it as a press of this code, which no
// key of GLFW 3 has.
constexpr int QuestionMark = 63;
// Not a key but a chord: Enter pressed while Alt is down arrives as a
// press (and release) of this code, past every key of GLFW 3.
constexpr int AltEnter = 1000 + Enter;
// Likewise a letter pressed while Control is down arrives as a code of its
// own, past Alt+Enter's; a chord the table does not bind acts as the letter.
constexpr int controlChordBase = 2000;
constexpr int withControl(int letter) {
    return controlChordBase + letter;
}
constexpr bool isControlChord(int key) {
    return key >= controlChordBase + A && key <= controlChordBase + Z;
}
constexpr int CtrlC = withControl(C);
constexpr int CtrlS = withControl(S);

// Shift, Control, Alt and Super, left and right, are the codes LeftShift to
// RightSuper: keys that only change what another key types.
constexpr bool isModifier(int key) {
    return key >= LeftShift && key <= RightSuper;
}

}  // namespace keys
