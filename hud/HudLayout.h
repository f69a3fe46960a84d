#pragma once
// Where the heads-up display's lines go: the board, moves, par and best down
// from the window's upper left corner, messages up from its lower right
// corner, the completion card centred down from the window's top edge, over
// the sky. The block stands at the window's centre and boards spread around
// and above it; the shipped boards leave the corners and the top edge's
// middle free (a test holds the display against every shipped board).
// Window pixels, origin top left, y down.

#include <functional>
#include <string>
#include <vector>

#include "hud/HudState.h"

enum class HudLineKind { Status, Message, CardTitle, CardDetail };

struct HudLine {
    std::string text;
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    HudLineKind kind = HudLineKind::Status;
};

constexpr float hudEdgeMargin = 16.0f;

std::vector<HudLine> layoutHud(const HudState& state, const std::function<float(const std::string&)>& widthOf,
                               float lineHeight, int windowWidth, int windowHeight);
