/*
 * Draws one board's tiles with instanced draws. programs() builds, once per process, variants of
 * the toon and depth shaders that read the model matrix as a per-instance input. build() gathers
 * the tiles that share one mesh, groups them into runs of one texture and uploads their matrices
 * into one buffer. Each draw points the vertex inputs at the mesh and the matrix columns at its
 * run's slice of that buffer, then undoes every attribute setting it made.
 */
#include "board/TileBatch.h"

#include <string>

#include "board/Square.h"
#include "md2/Md2Corners.h"
#include "resources/Console.h"
#include "resources/GlContext.h"
#include "resources/QuietProgram.h"
#include "resources/ToonShaderContract.h"

namespace {

// Fixed before linking, so that the draw needs to ask nothing.
constexpr GLuint vertexAttribute = 0;
constexpr GLuint normalAttribute = 1;
constexpr GLuint texCoordAttribute = 2;
// The column loops in drawInstances add 0 to 3 to this location.
constexpr GLuint modelAttribute = 3;  // a matrix: four attributes, 3 to 6
constexpr int matrixColumns = 4;

// The one change that makes a shader read its model matrix per instance.
const ShaderEdit perInstanceModel{"uniform mat4 model;", "in mat4 model;"};

bool canDrawInstanced() {
    // Both per-instance divisors and instanced draws are needed, each from core GL or from its ARB
    // extension.
    return (GLEW_VERSION_3_3 || GLEW_ARB_instanced_arrays) && (GLEW_VERSION_3_1 || GLEW_ARB_draw_instanced);
}

template <typename Function>
Function coreOrArb(Function core, Function arb) {
    // GLEW leaves an entry point null when the context lacks it, so the core function is taken
    // first and the ARB one otherwise.
    return core != nullptr ? core : arb;
}

TileBatch::Programs buildPrograms() {
    TileBatch::Programs built;
    // Without instancing both programs stay 0, and build() then leaves the batch not ready.
    if (!canDrawInstanced()) return built;
    const std::vector<AttributeBinding> attributes = {{vertexAttribute, toonShader::vertexInput},
                                                      {normalAttribute, toonShader::normalInput},
                                                      {texCoordAttribute, toonShader::texCoordInput},
                                                      {modelAttribute, toonShader::modelMatrix}};
    std::string reason;
    built.toon =
        buildQuietProgram("shader/toon_shader.vert", "shader/toon_shader.frag", attributes, &reason, perInstanceModel);
    // The depth program is tried only if the toon one built, so reason holds the message of
    // whichever failed.
    if (built.toon != 0) {
        built.depth = buildQuietProgram("shader/first_pass.vert", "shader/first_pass.frag", attributes, &reason,
                                        perInstanceModel);
    }
    // A failed toon build also leaves depth at 0, so this one test covers both failures; GL
    // ignores the deletion of program 0.
    if (built.depth == 0) {
        printMessage("Tiles drawn one by one: " + reason);
        glDeleteProgram(built.toon);
        return TileBatch::Programs{};
    }
    // Looked up once; every textured draw sets it to texture unit 0.
    built.toonColorTexture = glGetUniformLocation(built.toon, toonShader::colorTexture);
    return built;
}

}  // namespace

const TileBatch::Programs& TileBatch::programs() {
    // A function-local static builds on the first call, so a GL context must be current by then.
    static const Programs built = buildPrograms();
    return built;
}

TileBatch::~TileBatch() {
    release();
}

void TileBatch::release() {
    // Also run at the start of build, so a rebuild keeps nothing of the previous board.
    if (instanceBuffer != 0) glDeleteBuffers(1, &instanceBuffer);
    instanceBuffer = 0;
    groups.clear();
    tileCount = 0;
    mesh.reset();
}

void TileBatch::build(const std::vector<const Square*>& squares) {
    release();
    if (programs().toon == 0) return;
    std::vector<const Square*> tiles;
    for (const Square* square : squares) {
        if (!square->drawsTile()) continue;
        // A tile with a different mesh ends the build before any buffer exists, so ready() stays
        // false.
        if (mesh && square->tileModel.mesh != mesh) return;
        mesh = square->tileModel.mesh;
        tiles.push_back(square);
    }
    // No tiles, or a mesh without indices, leaves nothing to draw.
    if (tiles.empty() || mesh->indices() == 0) {
        mesh.reset();
        return;
    }

    // Each pass draws its tiles in grid order, as square by square: where
    // two neighbours both cover a pixel on their shared edge at the same
    // depth, the first drawn keeps it, and a see-through tile blends over
    // whatever was drawn before it. So a group is a run of tiles of one
    // texture in that order, and the board's few textures give few runs.
    std::vector<float> matrices;
    // Opaque tiles go first, so every opaque group comes before every see-through one in the
    // buffer.
    for (bool seeThrough : {false, true}) {
        for (const Square* tile : tiles) {
            if (tile->seeThroughTile != seeThrough) continue;
            const GLuint texture = tile->tileModel.texture;
            // A group starts whenever the pass or the texture changes from the last tile: textures
            // T, T, U, T in grid order give three groups, of 2, 1 and 1 tiles.
            if (groups.empty() || groups.back().seeThrough != seeThrough || groups.back().texture != texture) {
                // The number of matrices already stored, 16 floats each, is the index of this
                // tile's slot in the buffer.
                groups.push_back({texture, seeThrough, static_cast<GLint>(matrices.size() / 16), 0});
            }
            const float* m = &tile->tileModel.modelMatrix[0][0];
            // The 16 floats are copied in memory order; the column attributes read them four at a
            // time.
            matrices.insert(matrices.end(), m, m + 16);
            ++groups.back().instanceCount;
        }
    }
    // Every tile lands in exactly one group, so the depth pass can draw instances 0 to tileCount
    // in one call.
    tileCount = static_cast<GLsizei>(tiles.size());

    instanceBuffer =
        createFilledBuffer(GL_ARRAY_BUFFER, matrices.data(), matrices.size() * sizeof(float), GL_STATIC_DRAW);
}

void TileBatch::drawOpaque() const {
    for (const Group& group : groups) {
        if (group.seeThrough) continue;
        glBindTexture(GL_TEXTURE_2D, group.texture);
        drawInstances(group.firstInstance, group.instanceCount, true);
    }
}

void TileBatch::drawSeeThrough() const {
    for (const Group& group : groups) {
        if (!group.seeThrough) continue;
        glBindTexture(GL_TEXTURE_2D, group.texture);
        drawInstances(group.firstInstance, group.instanceCount, true);
    }
}

void TileBatch::drawDepth() const {
    // The depth pass needs neither textures nor the see-through split, so one draw covers every
    // tile.
    if (ready()) drawInstances(0, tileCount, false);
}

void TileBatch::drawInstances(GLint firstInstance, GLsizei instanceCount, bool withSurface) const {
    if (!ready() || instanceCount == 0) return;
    // Chosen per call; the programs only exist when canDrawInstanced found one of each pair.
    const auto vertexAttribDivisor = coreOrArb(glVertexAttribDivisor, glVertexAttribDivisorARB);
    const auto drawElementsInstanced = coreOrArb(glDrawElementsInstanced, glDrawElementsInstancedARB);
    if (withSurface) {
        enableFixedFunctionTexturing();
        glUniform1i(programs().toonColorTexture, 0);
    }

    const Md2CornerLayout& layout = mesh->layout();
    glBindBuffer(GL_ARRAY_BUFFER, mesh->vertexBuffer());
    // Each input reads tightly packed floats from its own block of the mesh's vertex buffer,
    // starting at the layout's offset.
    const auto corners = [](GLuint attribute, GLint components, std::size_t offsetInFloats) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>(offsetInFloats * sizeof(float)));
    };
    corners(vertexAttribute, md2PositionComponents, layout.positionsOffset);
    // The depth pass reads positions only, so the normal and texture inputs stay disabled.
    if (withSurface) {
        corners(normalAttribute, md2NormalComponents, layout.normalsOffset);
        corners(texCoordAttribute, md2TexCoordComponents, layout.texCoordsOffset);
    }

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr GLsizei matrixBytes = 16 * sizeof(float);
    for (int column = 0; column < matrixColumns; ++column) {
        const GLuint attribute = modelAttribute + static_cast<GLuint>(column);
        // Each column lies 16 bytes further into a 64-byte matrix, counted from the group's first
        // instance: for a group starting at instance 5, column 2 reads from byte 5*64+32 = 352.
        const std::size_t offset = static_cast<std::size_t>(firstInstance) * matrixBytes + column * 4 * sizeof(float);
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, matrixBytes, reinterpret_cast<const void*>(offset));
        // A divisor of 1 moves to the next matrix once per tile instead of once per vertex.
        vertexAttribDivisor(attribute, 1);
    }

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->elementBuffer());
    // One call draws the whole run: each instance uses all of the mesh's indices with its own
    // matrix.
    drawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh->indices()), GL_UNSIGNED_INT, nullptr, instanceCount);

    // The vertex array is shared by every draw: the next one finds no input
    // enabled and no attribute read per instance.
    for (int column = 0; column < matrixColumns; ++column) {
        const GLuint attribute = modelAttribute + static_cast<GLuint>(column);
        vertexAttribDivisor(attribute, 0);
        glDisableVertexAttribArray(attribute);
    }
    for (GLuint attribute : {vertexAttribute, normalAttribute, texCoordAttribute})
        glDisableVertexAttribArray(attribute);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}
