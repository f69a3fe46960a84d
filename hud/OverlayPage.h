#pragma once
// An overlay as laid out for drawing: a panel over the dimmed game, frames,
// textured swatches and lines of text, all in window pixels (origin top
// left, y down). The overlays' layouts make pages without GL, so tests hold
// them to the window; OverlayPainter draws them.

#include <functional>
#include <string>
#include <vector>

struct PixelRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool contains(const PixelRect& other) const {
        return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
    }
    bool overlaps(const PixelRect& other) const {
        return other.left < right && left < other.right && other.top < bottom && top < other.bottom;
    }
};

enum class TextStyle { Heading, Normal, Dim };

struct PageText {
    std::string text;
    PixelRect box;  // the line's advance wide, one line high
    TextStyle style = TextStyle::Normal;
};

struct PageSwatch {
    // A texture path as the scene asks ResourceManager for it.
    std::string texturePath;
    PixelRect box;
};

// A quadrilateral filled in one colour, corners in order around it: a
// board cell as the view shows it.
struct PageTint {
    float corners[4][2] = {};
    float rgba[4] = {};
};

struct OverlayPage {
    // No panel when empty.
    PixelRect panel;
    // Boxes filled as the panel is.
    std::vector<PixelRect> fills;
    std::vector<PixelRect> frames;
    std::vector<PageSwatch> swatches;
    std::vector<PageText> texts;
    // Drawn first, under the boxes.
    std::vector<PageTint> tints;
    // A page the game goes on under (the touch buttons) leaves it undimmed.
    bool dimsGame = true;
};

using TextWidth = std::function<float(const std::string&)>;

// Spacing every overlay's page shares, in pixels of the design's 1024 x 768
// picture, scaled as TextScale's panelScale says.
constexpr float overlayPanelPadding = 24.0f;
constexpr float overlayColumnGap = 16.0f;

// The panel over a picture: it leaves the game showing at the picture's
// edges, so an overlay reads as over the game rather than instead of it.
PixelRect overlayPanel(int windowWidth, int windowHeight, float scale);

// A line of text with its top-left corner at (left, top).
PageText pageLine(const std::string& text, float left, float top, float lineHeight, const TextWidth& widthOf,
                  TextStyle style);

// text broken at spaces into lines no wider than maxWidth; a word wider
// than that stands alone on its line.
std::vector<std::string> wrapWords(const std::string& text, float maxWidth, const TextWidth& widthOf);
