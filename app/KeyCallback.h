#pragma once
// The keyboard: W A S D and the arrow keys roll the token when pressed; F3,
// F4 and F9 toggle wireframe, texture filtering and blending when released.
// Registered with the platform layer by the Token's construction; runs on the
// main thread inside the buffer swap, after the frame's last draw.

// What the three toggles last set; the initial values mirror the start-up
// state (filled polygons, GL_NEAREST on the start-up texture, blending on).
extern bool wireframe;
extern bool nearestFiltering;
extern bool blending;

void keyCallback(int key, int action);
