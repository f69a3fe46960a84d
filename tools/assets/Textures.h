#pragma once
// Every texture the game loads. The models take their texture coordinates
// from the sizes and layouts here.

#include "tools/assets/Image.h"

namespace assets {

// Board tiles and the token's faces. They are seen from about 50 units
// away without mipmaps, so they stay small and free of fine speckle that
// would shimmer.
constexpr int boardTextureSize = 128;
// The border every tile and block face carries, in fractions of the face:
// it outlines each cell and each cube under flat toon lighting.
constexpr float boardBorderWidth = 0.06f;

Image paintStoneTile();
Image paintFireTile();
Image paintWaterTile();
Image paintGlassStoneTile();  // with alpha: the change tile shows what lies under it
Image paintWoodBlock();
Image paintRockBlock();

// The change marker's skin: wood on the left half, stone on the right.
constexpr int woodStoneWidth = 128;
constexpr int woodStoneHeight = 64;
Image paintWoodStone();

constexpr int flagSkinSize = 128;
Image paintFlagSkin();

constexpr int hintArrowSkinSize = 64;
Image paintHintArrow();

constexpr int birdSkinSize = 128;
Image paintBirdSkin();

// Longitude across, latitude down, the whole sphere.
constexpr int skyWidth = 1024;
constexpr int skyHeight = 512;
Image paintSkyAndLandscape();

constexpr int scenerySkinSize = 128;
Image paintPlantSkin();
Image paintFountainSkin();

}  // namespace assets
