#pragma once
// Where the heads-up display's lines go: the board, moves, par and best down
// from the picture's upper left corner, messages up from its lower right
// corner, the completion card centred down from the picture's top edge, over
// the sky. The block stands at the picture's centre and boards spread around
// and above it; the shipped boards leave the corners and the top edge's
// middle free (a test holds the display against every shipped board, at
// every shape of picture the game is shown in). Margins scale with the
// picture's height, as the text does.
//
// A line wider than the picture is broken to fit, at the wide gaps between
// its fields first ("Moves 3   Par 3"), then at spaces. The card is broken
// to fit the room the status lines leave either side of the middle, and
// goes below them in a picture too narrow for one of its words there.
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

// In the design's 768-line picture.
constexpr float hudEdgeMargin = 16.0f;

std::vector<HudLine> layoutHud(const HudState& state, const std::function<float(const std::string&)>& widthOf,
                               float lineHeight, int windowWidth, int windowHeight);
