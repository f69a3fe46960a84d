#pragma once
// Draws the help over the paused game while the overlay stack has it open:
// the keys as the table of actions describes them, and the legend of tiles
// and block drawn with their own textures (HelpLayout.h).

#include <vector>

#include "hud/HelpContent.h"
#include "hud/HelpLayout.h"
#include "hud/OverlayPainter.h"
#include "hud/OverlayStack.h"
#include "hud/TextRenderer.h"
#include "scene/ViewGeometry.h"

class HelpOverlay {
public:
    void draw(const OverlayStack& overlays, OverlayPainter& painter, TextRenderer& text,
              viewGeometry::PictureSize picture, bool blendingOn, bool wireframeOn);

private:
    std::vector<HelpRow> rows = helpRows();
    HelpPage page;
    TextBlock texts;
    viewGeometry::PictureSize laidOutPicture;
    bool laidOut = false;
};
