#pragma once
// A texture being painted: width x height colours, RGBA in [0, 1], row 0 at
// the top of the picture. Texture coordinates of the models count t from the
// top too, so a painter and a model agree on where a texel is.

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace assets {

using Color = glm::vec4;

constexpr Color rgb(float r, float g, float b) {
    return Color(r, g, b, 1.0f);
}
// A colour from 0..255 components, as paint pickers give them.
constexpr Color rgb255(int r, int g, int b) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // row by row, top row first

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Gives each pixel the average of colorAt over a grid of samples x samples
// points inside it. colorAt takes a position in [0, 1] x [0, 1] of the whole
// image (x to the right, y down). More than one sample smooths hard edges,
// which matters because the game draws without mipmaps.
using Painter = std::function<Color(glm::vec2 uv)>;
Image paintImage(int width, int height, const Painter& colorAt, int samples = 1);

// Piecewise linear colour ramp through evenly spaced stops, t in [0, 1].
Color ramp(std::initializer_list<Color> stops, float t);

}  // namespace assets
