/*
 * Scales the display to the picture's height and picks the baked font size nearest the size
 * wanted. Panels cap that scale by the picture's width, and each baked size maps to its pair of
 * files.
 */
#include "hud/TextScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

float pictureScale(int pictureHeight) {
    return static_cast<float>(pictureHeight) / static_cast<float>(designPictureHeight);
}

// Design width is 768 × 4/3 = 1024; an upright 1080×2340 picture gives min(2340/768 ≈ 3.05,
// 1080/1024 ≈ 1.05) = 1.05.
float panelScale(int pictureWidth, int pictureHeight) {
    constexpr float designPictureWidth = designPictureHeight * 4.0f / 3.0f;
    return std::min(pictureScale(pictureHeight), static_cast<float>(pictureWidth) / designPictureWidth);
}

// Example: 1080 lines want 22 × 1.40625 ≈ 30.9 px; 29 is off by |ln 0.937| ≈ 0.065 and 34 by ≈
// 0.094, so 29 wins. On a tie, the strict < keeps the smaller size.
int hudFontPixelHeightFor(int pictureHeight) {
    const float wanted = static_cast<float>(designFontPixelHeight) * pictureScale(pictureHeight);
    int nearest = hudFontPixelHeights.front();
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (int size : hudFontPixelHeights) {
        // By ratio: 10% too large is as far off as 10% too small.
        const float distance = std::abs(std::log(static_cast<float>(size) / wanted));
        if (distance < nearestDistance) {
            nearest = size;
            nearestDistance = distance;
        }
    }
    return nearest;
}

namespace {

std::string hudFontPath(int pixelHeight, const char* extension) {
    if (pixelHeight == designFontPixelHeight) return std::string("fonts/hud.") + extension;
    return "fonts/hud-" + std::to_string(pixelHeight) + "." + extension;
}

}  // namespace

std::string hudFontMetricsPath(int pixelHeight) {
    return hudFontPath(pixelHeight, "txt");
}

std::string hudFontAtlasPath(int pixelHeight) {
    return hudFontPath(pixelHeight, "tga");
}
