// The parts of Md2Model that talk to OpenGL: the texture of a load and the
// two draws. An animated pose changes every frame, so its per-corner arrays
// are streamed through the context's one stream buffer.

#include <GL/glew.h>

#include <glm/gtc/type_ptr.hpp>
#include <type_traits>
#include <vector>

#include "md2/Md2Corners.h"
#include "md2/Md2Drawing.h"
#include "md2/Md2Model.h"
#include "resources/GlContext.h"
#include "resources/ResourceManager.h"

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

// A new store every draw (orphaning): the driver need not wait for an
// earlier draw still reading the previous one.
void streamInto(GLenum target, GLuint buffer, const void* data, std::size_t bytes) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
    glBindBuffer(target, 0);
}

// The pose's corners (the first floatCount floats of block) and the
// triangles' indices into them, streamed for one draw.
void streamCorners(const float* block, std::size_t floatCount, const std::vector<std::uint32_t>& order) {
    streamInto(GL_ARRAY_BUFFER, streamBuffer(), block, floatCount * sizeof(float));
    streamInto(GL_ELEMENT_ARRAY_BUFFER, indexStreamBuffer(), order.data(), order.size() * sizeof(std::uint32_t));
}

}  // namespace

std::int32_t Md2Model::load(const char* modelPath, const char* texturePath, glm::vec3 axis, float angle,
                            glm::vec3 translation, float modelScale) {
    if (loadModelData(modelPath, Md2HeaderDump::write) != 0) return 1;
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
    const Md2ProgramInputs& inputs = md2ProgramInputs(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(inputs.colorTexture, 0);
    glUniformMatrix4fv(inputs.model, 1, GL_FALSE, glm::value_ptr(modelMatrix));

    const Md2CornerLayout layout = md2CornerLayout(corners.distinct.size());
    float* block = cornerScratch(layout.floatCount);
    buildMd2Corners(vertices, texCoords, header.skinWidth, header.skinHeight, corners.distinct, scale, block);
    streamCorners(block, layout.floatCount, corners.order);
    drawMd2Corners(streamBuffer(), indexStreamBuffer(), corners.order.size(),
                   {{inputs.vertex, md2PositionComponents, layout.positionsOffset},
                    {inputs.normal, md2NormalComponents, layout.normalsOffset},
                    {inputs.texture, md2TexCoordComponents, layout.texCoordsOffset}});
}

void Md2Model::drawDepth(GLuint program) {
    if (vertices == nullptr || triangles == nullptr) return;

    const Md2ProgramInputs& inputs = md2ProgramInputs(program);
    glUniformMatrix4fv(inputs.model, 1, GL_FALSE, glm::value_ptr(modelMatrix));
    const std::size_t floatCount = corners.distinct.size() * md2PositionComponents;
    float* positions = cornerScratch(floatCount);
    buildMd2CornerPositions(vertices, corners.distinct, scale, positions);
    streamCorners(positions, floatCount, corners.order);
    drawMd2Corners(streamBuffer(), indexStreamBuffer(), corners.order.size(),
                   {{inputs.vertex, md2PositionComponents, 0}});
}
