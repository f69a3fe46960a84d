/*
 * Gathers the corners and indices of several models into one block per frame, and publishes the
 * stream uploaded last through a file-wide pointer that the static lookups read. Calls go begin,
 * then add for each model, then upload, then end. placementOf, cornerBuffer and indexBuffer report
 * null or 0 before upload and after end.
 */
#include "md2/Md2FrameStream.h"

#include "resources/GlContext.h"

namespace {

// The stream whose upload ran most recently and that has not ended since; every static member
// reads through it.
const Md2FrameStream* underWay = nullptr;

}  // namespace

Md2FrameStream::~Md2FrameStream() {
    // Keeps the static lookups from reaching a destroyed stream.
    if (underWay == this) underWay = nullptr;
}

void Md2FrameStream::begin() {
    // Ends first, so draws stop finding placements that are about to be cleared.
    end();
    block.clear();
    indices.clear();
    placements.clear();
}

void Md2FrameStream::add(const Md2Model& model) {
    if (model.vertices == nullptr || model.triangles == nullptr) return;
    const Md2CornerLayout layout = md2CornerLayout(model.corners().distinct.size());
    // firstFloat and the start of the index range are taken before the vectors grow, so they mark
    // where this model's part begins.
    const Placement placement{&model, block.size(), layout, {indices.size(), model.corners().order.size()}};
    block.resize(block.size() + layout.floatCount);
    // block.data() is read after the resize, which may have moved the block.
    model.buildCorners(block.data() + placement.firstFloat);
    indices.insert(indices.end(), model.corners().order.begin(), model.corners().order.end());
    placements.push_back(placement);
}

void Md2FrameStream::upload() {
    // Buffer names are generated on the first upload and reused for every later frame.
    if (blockBuffer == 0) glGenBuffers(1, &blockBuffer);
    if (orderBuffer == 0) glGenBuffers(1, &orderBuffer);
    fillBuffer(GL_ARRAY_BUFFER, blockBuffer, block.data(), block.size() * sizeof(float), GL_STREAM_DRAW);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, orderBuffer, indices.data(), indices.size() * sizeof(std::uint32_t),
               GL_STREAM_DRAW);
    underWay = this;
}

void Md2FrameStream::end() {
    if (underWay == this) underWay = nullptr;
}

const Md2FrameStream::Placement* Md2FrameStream::placementOf(const Md2Model& model) {
    if (underWay == nullptr) return nullptr;
    for (const Placement& placement : underWay->placements) {
        if (placement.model == &model) return &placement;
    }
    return nullptr;
}

GLuint Md2FrameStream::cornerBuffer() {
    return underWay != nullptr ? underWay->blockBuffer : 0;
}

GLuint Md2FrameStream::indexBuffer() {
    return underWay != nullptr ? underWay->orderBuffer : 0;
}
