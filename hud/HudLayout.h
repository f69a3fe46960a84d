#pragma once
// Where the heads-up display's lines go: the board, moves, par and best in
// the window's lower left corner, messages in the lower right, both columns
// growing upwards from the bottom edge. The lower corners stay clear of every
// board: the rule that keeps a board in the window narrows the board towards
// the bottom edge, and the block stands at the window's centre. Window
// pixels, origin top left, y down.

#include <functional>
#include <string>
#include <vector>

#include "hud/HudState.h"

struct HudLine {
    std::string text;
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    bool message = false;
};

constexpr float hudEdgeMargin = 16.0f;

std::vector<HudLine> layoutHud(const HudState& state, const std::function<float(const std::string&)>& widthOf,
                               float lineHeight, int windowWidth, int windowHeight);
