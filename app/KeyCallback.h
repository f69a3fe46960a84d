#pragma once
// The keyboard: W A S D and the arrow keys roll the token when pressed; F3,
// F4 and F9 toggle wireframe, texture filtering and blending when released.
// On top of those, when pressed: R restarts the board, Z and Backspace undo,
// N continues at the first board not completed, Page Down and Page Up go to
// the next and previous board reached, H shows or hides the display, M
// mutes and unmutes the sound, Home turns the view back.
// Letters arrive as the letter the keyboard's layout types.
// Registered with the platform layer by the Token's construction; runs on the
// main thread inside the buffer swap, after the frame's last draw.

// What the three toggles last set; the initial values mirror the start-up
// state (filled polygons, GL_NEAREST on the start-up texture, blending on).
extern bool wireframe;
extern bool nearestFiltering;
extern bool blending;

class GameSession;

void keyCallback(int key, int action);
// The session the board and display keys act on; until one is set they do
// nothing.
void setKeySession(GameSession* session);
