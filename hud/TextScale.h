#pragma once
// How big the display's text and spacing are in a picture of a given height:
// the text keeps the share of the picture's height it has in the design's
// 768-line picture, so it reads the same on a laptop, a large monitor and a
// phone. The font is baked at a ladder of pixel heights and drawn texel for
// pixel from the size nearest the one wanted, which keeps it sharp and keeps
// the design's picture exactly as it was. No GL.

#include <array>
#include <string>

// The design's font size, in the design's picture.
constexpr int designFontPixelHeight = 22;
constexpr int designPictureHeight = 768;

// Neighbours differ by at most 18%, so the nearest size is within 9% of the
// size wanted in pictures of about 420 to 2350 lines.
constexpr std::array<int, 12> hudFontPixelHeights = {13, 15, 17, 19, 22, 25, 29, 34, 40, 47, 55, 62};

// Picture height / 768: what margins and gaps in window pixels scale by.
float pictureScale(int pictureHeight);
// What the overlays' panels scale their margins and gaps by: as the text in
// pictures of 4:3 and wider; by the width in narrower ones (up to a phone
// held upright), where the text, as tall as ever, needs the room.
float panelScale(int pictureWidth, int pictureHeight);
// The baked size nearest, by ratio, to the design's size scaled to the
// picture; the smallest or the largest beyond the ladder's ends.
int hudFontPixelHeightFor(int pictureHeight);

// The files of one baked size, relative to the data folder: the design's
// size keeps its names, fonts/hud.txt and fonts/hud.tga; the others are
// fonts/hud-N.txt and fonts/hud-N.tga.
std::string hudFontMetricsPath(int pixelHeight);
std::string hudFontAtlasPath(int pixelHeight);
