#pragma once
// Writes MD2 model files: a model made of key frames in the scene's frame
// (Mesh.h) is placed into the file's frame (ModelPlacement.h), each frame's
// positions are packed into bytes with that frame's own scale and translate,
// and each normal becomes the index of the nearest entry of the format's
// normal table. Files stay within the format's limits or are refused.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assets/Mesh.h"
#include "tools/assets/ModelPlacement.h"

namespace assets {

// The limits of the format's original engine, which tools expect to hold.
constexpr int md2MaxVertices = 2048;
constexpr int md2MaxTriangles = 4096;
constexpr int md2MaxFrames = 512;
constexpr int md2FrameNameSize = 16;

struct ModelDescription {
    std::vector<Mesh> frames;  // all with the topology and texture coordinates of the first
    std::string frameName;     // frames are named frameName00, frameName01, ...
    ModelPlacement placement;
    int skinWidth = 0;
    int skinHeight = 0;
};

// Frames made by meshAt(phase) at the phases 0, 1/n, ... (n-1)/n of a loop,
// so that the last frame blends smoothly back into the first.
template <typename MeshAt>
std::vector<Mesh> loopFrames(int frameCount, MeshAt meshAt) {
    std::vector<Mesh> frames;
    for (int frame = 0; frame < frameCount; ++frame) {
        frames.push_back(meshAt(static_cast<float>(frame) / static_cast<float>(frameCount)));
    }
    return frames;
}

inline ModelDescription describeModel(std::vector<Mesh> frames, const char* frameName, ModelPlacement placement,
                                      int skinWidth, int skinHeight) {
    return ModelDescription{std::move(frames), frameName, placement, skinWidth, skinHeight};
}

// The whole file. Throws std::runtime_error for a model the format cannot
// hold (too many vertices, triangles or frames, frames that differ in
// topology, a frame name too long).
std::vector<std::uint8_t> encodeMd2(const ModelDescription& model);

// Index of the table normal closest in direction to normal.
int nearestNormalIndex(glm::vec3 normal);

}  // namespace assets
