#pragma once
// Draws the heads-up display over the finished frame, where HudLayout puts
// its lines.

#include <cstdint>

#include "hud/HudState.h"
#include "hud/TextRenderer.h"
#include "scene/ViewGeometry.h"

class HudOverlay {
public:
    // Reads the font; without it the display is left out, after the text
    // renderer's one console line.
    void load();
    // Leaves the GL state as the frame's last draw left it, the texture bound
    // on unit 0 included, so the key toggles act as they would without it.
    // The lines are laid out again when the state or the picture changes.
    void draw(const HudState& state, viewGeometry::PictureSize picture, bool blendingOn, bool wireframeOn);

    TextRenderer text;

private:
    // The lines as last laid out, for the state's revision they show.
    TextBlock lines;
    std::uint64_t linesRevision = 0;
    viewGeometry::PictureSize linesPicture;
    bool linesLaidOut = false;
};
