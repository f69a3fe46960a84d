// The parts of Md2Model that talk to OpenGL: the texture of a load and the
// two draws. An animated pose changes every frame, so its per-corner arrays
// are streamed: once a frame for both passes when the model is in the
// frame's stream, otherwise through the context's stream buffer per draw.

#include <GL/glew.h>

#include <glm/gtc/type_ptr.hpp>
#include <type_traits>
#include <vector>

#include "md2/Md2Corners.h"
#include "md2/Md2Drawing.h"
#include "md2/Md2FrameStream.h"
#include "md2/Md2Model.h"
#include "resources/GlContext.h"
#include "resources/ResourceManager.h"
#include "resources/ToonProgramLocations.h"

static_assert(std::is_same_v<GLuint, unsigned int>, "Md2Model.h declares GLuint itself");

namespace {

// The per-corner arrays of one draw, built into a buffer that only grows, so
// that a frame allocates nothing. Every float of the part used is written
// before the upload.
float* cornerScratch(std::size_t floatCount) {
    static std::vector<float> scratch;
    if (scratch.size() < floatCount) scratch.resize(floatCount);
    return scratch.data();
}

enum class Md2CornerArrays { positions, all };

// Where a draw finds a model's corners (laid out by layout from firstFloat
// on) and its indices.
struct Md2StreamedCorners {
    GLuint cornerBuffer;
    GLuint indexBuffer;
    std::size_t firstFloat;
    Md2CornerLayout layout;
    Md2IndexRange indices;
};

// The frame's upload when the model is in it; otherwise the arrays the draw
// needs, built and streamed for this draw alone.
Md2StreamedCorners streamedCorners(const Md2Model& model, Md2CornerArrays arrays) {
    if (const Md2FrameStream::Placement* placed = Md2FrameStream::placementOf(model)) {
        return {Md2FrameStream::cornerBuffer(), Md2FrameStream::indexBuffer(), placed->firstFloat, placed->layout,
                placed->indices};
    }
    const std::size_t cornerCount = model.corners().distinct.size();
    Md2CornerLayout layout;
    float* block = nullptr;
    if (arrays == Md2CornerArrays::all) {
        layout = md2CornerLayout(cornerCount);
        block = cornerScratch(layout.floatCount);
        model.buildCorners(block);
    } else {
        // The positions alone, which come first in the whole block too.
        layout.cornerCount = cornerCount;
        layout.floatCount = cornerCount * md2PositionComponents;
        block = cornerScratch(layout.floatCount);
        buildMd2CornerPositions(model.vertices, model.corners().distinct, model.scale, block);
    }
    const std::vector<std::uint32_t>& order = model.corners().order;
    fillBuffer(GL_ARRAY_BUFFER, streamBuffer(), block, layout.floatCount * sizeof(float), GL_STREAM_DRAW);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexStreamBuffer(), order.data(), order.size() * sizeof(std::uint32_t),
               GL_STREAM_DRAW);
    return {streamBuffer(), indexStreamBuffer(), 0, layout, {0, order.size()}};
}

}  // namespace

std::int32_t Md2Model::load(const char* modelPath, const char* texturePath, glm::vec3 axis, float angle,
                            glm::vec3 translation, float modelScale) {
    if (loadSharedModelData(modelPath, Md2HeaderDump::write) != 0) return 1;
    texture = ResourceManager::instance().texture(texturePath);
    placeAfterLoad(axis, angle, translation, modelScale);
    return 0;
}

void Md2Model::setTexture(const char* path) {
    texture = ResourceManager::instance().texture(path);
}

void Md2Model::draw(GLuint program) {
    // Empty, released, or without a pose after a failed allocation.
    if (vertices == nullptr || triangles == nullptr) return;

    enableFixedFunctionTexturing();
    const ToonProgramLocations inputs = toonProgramLocations(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(inputs.colorTexture, 0);
    glUniformMatrix4fv(inputs.model, 1, GL_FALSE, glm::value_ptr(modelMatrix));

    const Md2StreamedCorners streamed = streamedCorners(*this, Md2CornerArrays::all);
    drawMd2Corners(streamed.cornerBuffer, streamed.indexBuffer, &streamed.indices, 1,
                   {{inputs.vertex, md2PositionComponents, streamed.firstFloat + streamed.layout.positionsOffset},
                    {inputs.normal, md2NormalComponents, streamed.firstFloat + streamed.layout.normalsOffset},
                    {inputs.texture, md2TexCoordComponents, streamed.firstFloat + streamed.layout.texCoordsOffset}});
}

void Md2Model::drawDepth(GLuint program) {
    if (vertices == nullptr || triangles == nullptr) return;

    const ToonProgramLocations inputs = toonProgramLocations(program);
    glUniformMatrix4fv(inputs.model, 1, GL_FALSE, glm::value_ptr(modelMatrix));
    const Md2StreamedCorners streamed = streamedCorners(*this, Md2CornerArrays::positions);
    drawMd2Corners(streamed.cornerBuffer, streamed.indexBuffer, &streamed.indices, 1,
                   {{inputs.vertex, md2PositionComponents, streamed.firstFloat + streamed.layout.positionsOffset}});
}
