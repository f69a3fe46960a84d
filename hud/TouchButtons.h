#pragma once
// The on-screen buttons for touch (TouchButtonLayout.h), over the display
// and under the help and the board list. Hidden until the page has seen a
// touch, then shown for good: a desktop never draws them.

#include <optional>

#include "hud/OverlayPainter.h"
#include "hud/TextRenderer.h"
#include "hud/TouchButtonLayout.h"
#include "input/Action.h"
#include "scene/ViewGeometry.h"

class TouchButtons {
public:
    void show() { shown = true; }
    bool isShown() const { return shown; }

    // pixelsPerCssPixel: framebuffer pixels a CSS pixel on the page.
    void draw(OverlayPainter& painter, TextRenderer& text, viewGeometry::PictureSize picture, float pixelsPerCssPixel,
              bool blendingOn, bool wireframeOn);
    // The button at a point of the picture last drawn, in window pixels;
    // none while hidden.
    std::optional<Action> buttonAt(float x, float y) const;

private:
    bool shown = false;
    TouchButtonPage layout;
    TextBlock texts;
    viewGeometry::PictureSize laidOutPicture;
    float laidOutPixelsPerCssPixel = 0.0f;
};
