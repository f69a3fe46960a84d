#pragma once
// Surface looks shared by several textures: wood, stone and a raised
// border. Each takes a position in its own units (about one noise feature
// per unit) and a seed, so two textures made of the same material still
// differ.

#include <cstdint>
#include <glm/glm.hpp>

#include "tools/assets/Image.h"

namespace assets {

// Wood with its grain running along x: growth rings as wavy darker lines,
// fibres, and a slow change of tone along the board.
Color woodGrain(glm::vec2 p, std::uint32_t seed);

// Weathered grey stone: mottled, with faint veins.
Color stoneSurface(glm::vec2 p, std::uint32_t seed);

// The light a raised border catches, lit from the top-left: brighter on the
// top and left bands, darker on the bottom and right, 1 inside. uv is the
// position in the face, width the border's width, both in fractions of it.
float bevelLight(glm::vec2 uv, float width);

// 1 inside the face, 0 on its border, with a soft step between.
float insideBorder(glm::vec2 uv, float width);

// Distance from uv to the nearest edge of the face.
float edgeDistance(glm::vec2 uv);

}  // namespace assets
