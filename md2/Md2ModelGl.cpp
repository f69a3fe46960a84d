// The parts of Md2Model that talk to OpenGL: the texture of a load and the
// two draws. Per-corner arrays are streamed through the context's one stream
// buffer, which core profiles need and compatibility ones accept alike.

#include <GL/glew.h>

#include <glm/gtc/type_ptr.hpp>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "md2/Md2Corners.h"
#include "md2/Md2Model.h"
#include "resources/GlContext.h"
#include "resources/ResourceManager.h"

static_assert(std::is_same_v<GLuint, unsigned int>, "Md2Model.h declares GLuint itself");

namespace {

// One vertex input of a draw: where its array starts in the streamed block.
struct CornerInput {
    GLint location;
    GLint components;
    std::size_t offsetInFloats;
};

// Where a program takes a model's uniforms and vertex inputs. A linked
// program's locations never change, so each program is asked once; the few
// programs that draw models live until the end, but for the ones whose
// owners delete them (forgetProgram), since GL may reuse the name.
struct ModelInputs {
    GLuint program;
    GLint model;
    GLint colorTexture;
    GLint vertex;
    GLint normal;
    GLint texture;
};

std::vector<ModelInputs>& knownPrograms() {
    static std::vector<ModelInputs> known;
    return known;
}

const ModelInputs& inputsOf(GLuint program) {
    for (const ModelInputs& inputs : knownPrograms()) {
        if (inputs.program == program) return inputs;
    }
    knownPrograms().push_back({program, glGetUniformLocation(program, "model"),
                               glGetUniformLocation(program, "colorTexture"), glGetAttribLocation(program, "vertex"),
                               glGetAttribLocation(program, "normal"), glGetAttribLocation(program, "texture")});
    return knownPrograms().back();
}

// The per-corner arrays of one draw, built into a buffer that only grows, so
// that a frame allocates nothing. Every float of the part used is written
// before the upload.
float* cornerScratch(std::size_t floatCount) {
    static std::vector<float> scratch;
    if (scratch.size() < floatCount) scratch.resize(floatCount);
    return scratch.data();
}

// A program without one of the inputs reports location -1; that input is
// skipped instead of raising an OpenGL error on every draw.
void drawCorners(const float* block, std::size_t floatCount, std::size_t cornerCount,
                 std::initializer_list<CornerInput> inputs) {
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer());
    // A new store every draw (orphaning): the driver need not wait for an
    // earlier draw still reading the previous one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(floatCount * sizeof(float)), block, GL_STREAM_DRAW);
    for (const CornerInput& input : inputs) {
        if (input.location < 0) continue;
        const auto location = static_cast<GLuint>(input.location);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, input.components, GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>(input.offsetInFloats * sizeof(float)));
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(cornerCount));
    for (const CornerInput& input : inputs) {
        if (input.location >= 0) glDisableVertexAttribArray(static_cast<GLuint>(input.location));
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace

std::int32_t Md2Model::load(const char* modelPath, const char* texturePath, glm::vec3 axis, float angle,
                            glm::vec3 translation, float scale) {
    if (loadModelData(modelPath, Md2HeaderDump::write) != 0) return 1;
    texture = ResourceManager::instance().texture(texturePath);
    placeAfterLoad(axis, angle, translation, scale);
    return 0;
}

void Md2Model::setTexture(const char* path) {
    texture = ResourceManager::instance().texture(path);
}

void Md2Model::draw(GLuint program) {
    // Empty, released, or without a pose after a failed allocation.
    if (vertices == nullptr || triangles == nullptr) return;

    enableFixedFunctionTexturing();
    const ModelInputs& inputs = inputsOf(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(inputs.colorTexture, 0);
    glUniformMatrix4fv(inputs.model, 1, GL_FALSE, glm::value_ptr(modelMatrix));

    const Md2CornerLayout layout = md2CornerLayout(header.numTriangles);
    float* block = cornerScratch(layout.floatCount);
    buildMd2CornerPositions(vertices, triangles, header.numTriangles, scale, block + layout.positionsOffset);
    buildMd2CornerNormals(vertices, triangles, header.numTriangles, block + layout.normalsOffset);
    buildMd2CornerTexCoords(texCoords, triangles, header.numTriangles, header.skinWidth, header.skinHeight,
                            block + layout.texCoordsOffset);
    drawCorners(block, layout.floatCount, layout.cornerCount,
                {{inputs.vertex, md2PositionComponents, layout.positionsOffset},
                 {inputs.normal, md2NormalComponents, layout.normalsOffset},
                 {inputs.texture, md2TexCoordComponents, layout.texCoordsOffset}});
}

void Md2Model::drawDepth(GLuint program) {
    if (vertices == nullptr || triangles == nullptr) return;

    const ModelInputs& inputs = inputsOf(program);
    glUniformMatrix4fv(inputs.model, 1, GL_FALSE, glm::value_ptr(modelMatrix));
    const Md2CornerLayout layout = md2CornerLayout(header.numTriangles);
    const std::size_t floatCount = layout.cornerCount * md2PositionComponents;
    float* positions = cornerScratch(floatCount);
    buildMd2CornerPositions(vertices, triangles, header.numTriangles, scale, positions);
    drawCorners(positions, floatCount, layout.cornerCount, {{inputs.vertex, md2PositionComponents, 0}});
}

void Md2Model::forgetProgram(GLuint program) {
    std::vector<ModelInputs>& known = knownPrograms();
    for (auto it = known.begin(); it != known.end(); ++it) {
        if (it->program == program) {
            known.erase(it);
            return;
        }
    }
}
