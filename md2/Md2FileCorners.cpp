/*
 * Loads a model file privately, builds its first pose's corner block and index order the way a
 * streamed draw would, and then releases the model.
 */
#include "md2/Md2FileCorners.h"

std::optional<Md2FileCorners> readMd2FileCorners(const char* modelPath, float scale, Md2HeaderDump dump) {
    Md2Model parsed;
    const bool loaded = parsed.loadModelData(modelPath, dump) == 0;
    std::optional<Md2FileCorners> corners;
    if (loaded) {
        // A file that loads yields a value even without a pose or triangles; its layout, block and
        // order then stay empty.
        corners.emplace();
        if (parsed.vertices != nullptr && !parsed.corners().order.empty()) {
            corners->layout = md2CornerLayout(parsed.corners().distinct.size());
            corners->block.resize(corners->layout.floatCount);
            buildMd2Corners(parsed.vertices, parsed.texCoords, parsed.header.skinWidth, parsed.header.skinHeight,
                            parsed.corners().distinct, scale, corners->block.data());
            corners->order = parsed.corners().order;
        }
    }
    // A refused file may still have been read whole.
    parsed.release();
    return corners;
}
