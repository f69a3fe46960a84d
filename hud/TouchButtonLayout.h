#pragma once
// Where the on-screen buttons for touch go (input/ActionTable.h's
// touchButtons(), in their order): at least a thumb's width and height
// (touchButtonMinimumCss CSS pixels, about 9 mm), all one size, from the
// picture's lower left corner. In a wide picture they stand in a column up
// the left edge, beside the board; in a square or upright one they run in
// rows along the bottom edge, below it. A test holds them against every
// shipped board's start at every shape of picture. Window pixels, origin
// top left, y down. No GL.

#include <optional>
#include <vector>

#include "hud/OverlayPage.h"
#include "input/Action.h"

constexpr float touchButtonMinimumCss = 48.0f;

struct PlacedTouchButton {
    Action action;
    PixelRect box;
};

struct TouchButtonPage {
    // Filled boxes and labels, over the game without dimming it.
    OverlayPage page;
    std::vector<PlacedTouchButton> buttons;
};

// pixelsPerCssPixel: framebuffer pixels a CSS pixel (the page's device
// pixel ratio as the canvas uses it); lineHeight and widthOf are the
// display font's at this picture's height.
TouchButtonPage layoutTouchButtons(int pictureWidth, int pictureHeight, float pixelsPerCssPixel,
                                   const TextWidth& widthOf, float lineHeight);

// The button under a point in window pixels, if any: of these buttons, or
// of the touch buttons' page.
std::optional<Action> buttonAt(const std::vector<PlacedTouchButton>& buttons, float x, float y);
std::optional<Action> touchButtonAt(const TouchButtonPage& layout, float x, float y);
