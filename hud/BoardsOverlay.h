#pragma once
// Draws the board list over the paused game while the overlay stack has it
// open (BoardListLayout.h), laid out again only when the list changes.

#include <cstdint>

#include "hud/BoardListLayout.h"
#include "hud/OverlayPainter.h"
#include "hud/OverlayStack.h"
#include "hud/TextRenderer.h"
#include "scene/ViewGeometry.h"

class BoardsOverlay {
public:
    void draw(const OverlayStack& overlays, OverlayPainter& painter, TextRenderer& text,
              viewGeometry::PictureSize picture, bool blendingOn, bool wireframeOn);

private:
    BoardListPage page;
    TextBlock texts;
    std::uint64_t laidOutRevision = 0;
    viewGeometry::PictureSize laidOutPicture;
    bool laidOut = false;
};
