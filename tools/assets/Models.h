#pragma once
// Every model the game loads, each built as it stands in the scene and
// described with the load arguments the game uses for it.

#include "tools/assets/Md2Writer.h"

namespace assets {

// The token's cube (models/cube/cube.md2): side 4, centred on its origin.
ModelDescription buildCubeModel();
// The board tile (models/cube/square.md2): a 4 x 4 slab whose top lies in
// the board plane, centred on its cell.
ModelDescription buildTileModel();
// The goal flag (models/flag/flag.md2), waving.
ModelDescription buildFlagModel();
// The turning marker under a change tile (models/change3.md2).
ModelDescription buildChangeMarkerModel();
// The hint's arrow (models/hintArrow.md2): flat, just above the board
// plane, centred on its cell and pointing towards +x.
ModelDescription buildHintArrowModel();
// The bird (models/bird/bird_final.md2), flapping.
ModelDescription buildBirdModel();
// The world sphere (models/damSphere4.md2), seen from inside.
ModelDescription buildWorldSphereModel();
// Scenery the game loads but does not draw.
ModelDescription buildPlantModel();
ModelDescription buildFountainModel();

}  // namespace assets
