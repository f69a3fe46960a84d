/*
 * Fills images by averaging a painter over a grid of points in each pixel, and blends colours
 * along evenly spaced stops.
 */
#include "tools/assets/Image.h"

#include <algorithm>

namespace assets {

Image paintImage(int width, int height, const Painter& colorAt, int samples) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    const float weight = 1.0f / static_cast<float>(samples * samples);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color sum(0.0f);
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Sample points sit at the centres of a samples-by-samples grid: with 2
                    // samples, at 0.25 and 0.75 of the pixel on each axis.
                    const glm::vec2 uv((x + (sx + 0.5f) / samples) / width, (y + (sy + 0.5f) / samples) / height);
                    sum += colorAt(uv);
                }
            }
            // The mean is clamped to [0, 1] in every channel, alpha included.
            image.at(x, y) = glm::clamp(sum * weight, Color(0.0f), Color(1.0f));
        }
    }
    return image;
}

Color ramp(std::initializer_list<Color> stops, float t) {
    const int last = static_cast<int>(stops.size()) - 1;
    const float position = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
    // index is capped at the next-to-last stop so that t = 1 blends the last pair at fraction 1;
    // with three stops, t = 0.75 gives position 1.5, an even mix of stops 1 and 2.
    const int index = std::min(static_cast<int>(position), last - 1);
    const Color* stop = stops.begin() + index;
    return glm::mix(stop[0], stop[1], position - static_cast<float>(index));
}

}  // namespace assets
