#pragma once
// The GL state of everything drawn flat over the finished frame (the
// display's text, the overlays' panels), set and put back in one place.

// Window pixels over the whole window: no depth test and no culling,
// blending as the game blends, colour writes on and solid polygons, whatever
// the F3 and F9 toggles say.
void beginScreenSpaceDraw(int windowWidth, int windowHeight);
// The state the game's frame relies on: depth test on, back-face culling,
// blending and the polygon mode as the toggles set them, program 0, texture
// unit 0 active.
void endScreenSpaceDraw(bool blendingOn, bool wireframeOn);
