#pragma once
// The picture shapes the game must frame and lay out well: the design's
// window, wide and ultra-wide screens, a square window and a phone held
// upright.

#include <cmath>

#include "scene/ViewGeometry.h"

struct PictureShape {
    const char* name;
    double width;
    double height;
};

constexpr PictureShape pictureShapes[] = {{"4:3", 4, 3},     {"16:9", 16, 9}, {"21:9", 21, 9},
                                          {"16:10", 16, 10}, {"1:1", 1, 1},   {"9:19.5", 9, 19.5}};

// A picture of the shape, lines high, its width rounded to whole pixels.
inline viewGeometry::PictureSize pictureOfShape(const PictureShape& shape, int lines) {
    return {static_cast<int>(std::lround(shape.width / shape.height * lines)), lines};
}
