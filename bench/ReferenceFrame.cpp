/*
 * Builds GPU buffers for the current scene once and then draws it each frame in a shadow pass and
 * a main pass. The constructor reads the cube, sphere and tile models from their files into static
 * buffers and merges every board tile into world space. It also sets up one shared corner block
 * and index list for all animated models. Each frame() runs the game's update, refills that block
 * from the models' blended vertices in streamAnimated, then draws. bindMesh looks up attribute
 * locations in whichever program is current, so each glUseProgram must come before the bindMesh
 * and draws that use it.
 */
#include "bench/ReferenceFrame.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "app/Application.h"
#include "board/GridCell.h"
#include "board/Level.h"
#include "board/LevelList.h"
#include "board/Square.h"
#include "board/Token.h"
#include "md2/Md2FileCorners.h"
#include "md2/Md2Model.h"
#include "platform/Glfw2.h"
#include "resources/GlContext.h"
#include "resources/ResourceManager.h"
#include "resources/ToonShaderContract.h"
#include "scene/Bird.h"
#include "scene/Camera.h"
#include "scene/Grass.h"
#include "scene/SceneModels.h"

namespace {

// glGetAttribLocation's -1 turned unsigned: the all-ones value marks an input the current program
// does not have.
constexpr GLuint noAttribute = static_cast<GLuint>(-1);

// Maps a missing or inactive attribute to noAttribute so bindMesh can skip it instead of enabling
// a bogus location.
GLuint attributeOf(GLuint program, const char* name) {
    const GLint location = glGetAttribLocation(program, name);
    return location < 0 ? noAttribute : static_cast<GLuint>(location);
}

}  // namespace

// A model file's first frame in static buffers, drawn with one texture.
ReferenceFrame::Mesh ReferenceFrame::staticMesh(const SceneModel& model, GLuint texture) {
    // A model that fails to read becomes an empty Md2FileCorners, so its buffers are empty and its
    // one part has no indices.
    const Md2FileCorners corners =
        readMd2FileCorners(model.model, model.scale, Md2HeaderDump::skip).value_or(Md2FileCorners{});
    Mesh mesh;
    mesh.layout = corners.layout;
    mesh.corners =
        createFilledBuffer(GL_ARRAY_BUFFER, corners.block.data(), corners.block.size() * sizeof(float), GL_STATIC_DRAW);
    mesh.indices = createFilledBuffer(GL_ELEMENT_ARRAY_BUFFER, corners.order.data(),
                                      corners.order.size() * sizeof(std::uint32_t), GL_STATIC_DRAW);
    // One opaque part covering every index from the start; drawCubes reuses its count but binds
    // each cube's own texture.
    mesh.parts.push_back({texture, false, 0, corners.order.size()});
    return mesh;
}

ReferenceFrame::ReferenceFrame(Application& app)
    : application(app), toon(app.toonProgram), depth(app.firstPassProgram), sky(app.grass->program) {
    // Runs in the body, after every member exists, since it reads the level through application
    // and fills board.
    buildBoard();

    cube = staticMesh(sceneModels::cube, application.token->modelA.texture);
    sphere = staticMesh(sceneModels::worldSphere, application.grass->model.texture);

    // The animated models of the scene, one block and one index list for all.
    std::vector<const Md2Model*> models = {&application.bird->model};
    const Level& level = *application.levels->current();
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            Square* square = level.squareAt(x, z);
            // Grid cells without a square and squares without an animated model are skipped; the
            // bird always comes first.
            if (const Md2Model* model = square != nullptr ? square->animatedModel() : nullptr) models.push_back(model);
        }
    }
    for (const Md2Model* model : models) {
        const Md2CornerLayout layout = md2CornerLayout(model->corners().distinct.size());
        // firstFloat and firstIndex record where this model's slice begins, taken before the block
        // and index list grow. If the bird needs 1,000 floats, the next model's corners start at
        // float 1,000 and its indices follow the bird's.
        animated.push_back({model, streamBlock.size(), layout, streamIndices.size()});
        // Only the size is set here; streamAnimated writes the floats each frame.
        streamBlock.resize(streamBlock.size() + layout.floatCount);
        // Indices into the model's own corners; its part of the block is
        // bound at its offset.
        streamIndices.insert(streamIndices.end(), model->corners().order.begin(), model->corners().order.end());
    }
    // Only a name here: the corners are uploaded each frame, while the index list never changes
    // and is filled once.
    glGenBuffers(1, &animatedStream.corners);
    animatedStream.indices = createFilledBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices.data(),
                                                streamIndices.size() * sizeof(std::uint32_t), GL_STATIC_DRAW);
}

ReferenceFrame::~ReferenceFrame() {
    // animatedStream is listed too, since it owns both a generated corner buffer and a filled
    // index buffer.
    for (Mesh* mesh : {&board, &cube, &sphere, &animatedStream}) {
        glDeleteBuffers(1, &mesh->corners);
        glDeleteBuffers(1, &mesh->indices);
    }
}

// Every tile's corners moved into world space by its model matrix, the
// tiles sorted by texture so that each texture is one range.
void ReferenceFrame::buildBoard() {
    // The tile is read once and copied for each square; a failed read gives zero corners, so the
    // tiles add no geometry.
    const Md2FileCorners tile =
        readMd2FileCorners(sceneModels::tile.model, sceneModels::tile.scale, Md2HeaderDump::skip)
            .value_or(Md2FileCorners{});
    const std::size_t cornerCount = tile.layout.cornerCount;
    // Keyed on see-through first and texture second, so iteration puts every opaque group before
    // every see-through one, and each key becomes one Part.
    std::map<std::pair<bool, GLuint>, std::vector<const Square*>> byTexture;
    const Level& level = *application.levels->current();
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            const Square* square = level.squareAt(x, z);
            if (square != nullptr && square->drawsTile()) {
                byTexture[{square->seeThroughTile, square->tileModel.texture}].push_back(square);
            }
        }
    }
    std::size_t tiles = 0;
    for (const auto& entry : byTexture) tiles += entry.second.size();
    // One layout for all tiles: the block holds a section of positions, one of normals and one of
    // texture coordinates, each spanning every tile's corners.
    board.layout = md2CornerLayout(tiles * cornerCount);
    std::vector<float> block(board.layout.floatCount);
    std::vector<std::uint32_t> indices;
    std::size_t placed = 0;
    for (const auto& [key, squares] : byTexture) {
        const std::size_t firstIndex = indices.size();
        for (const Square* square : squares) {
            const glm::mat4& m = square->tileModel.modelMatrix;
            for (std::size_t c = 0; c < cornerCount; ++c) {
                // Corner c of the tile being placed. With 4 corners a tile, the third tile (placed
                // 2) writes corners 8 to 11.
                const std::size_t to = placed * cornerCount + c;
                const glm::vec4 p = m * glm::make_vec4(&tile.block[tile.layout.positionsOffset + 4 * c]);
                // Normals take only the matrix's upper 3x3, so translation does not move them;
                // they are not renormalized.
                const glm::vec3 n = glm::mat3(m) * glm::make_vec3(&tile.block[tile.layout.normalsOffset + 3 * c]);
                std::copy_n(glm::value_ptr(p), 4, &block[board.layout.positionsOffset + 4 * to]);
                std::copy_n(glm::value_ptr(n), 3, &block[board.layout.normalsOffset + 3 * to]);
                std::copy_n(&tile.block[tile.layout.texCoordsOffset + 2 * c], 2,
                            &block[board.layout.texCoordsOffset + 2 * to]);
            }
            for (std::uint32_t corner : tile.order) {
                // The tile's own indices shifted by its first corner; in the example above each
                // index gains 8.
                indices.push_back(static_cast<std::uint32_t>(placed * cornerCount) + corner);
            }
            ++placed;
        }
        // A group's indices are contiguous because all squares of one key are placed one after
        // another.
        board.parts.push_back({key.second, key.first, firstIndex, indices.size() - firstIndex});
    }
    board.corners = createFilledBuffer(GL_ARRAY_BUFFER, block.data(), block.size() * sizeof(float), GL_STATIC_DRAW);
    board.indices = createFilledBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.data(), indices.size() * sizeof(std::uint32_t),
                                       GL_STATIC_DRAW);
}

void ReferenceFrame::streamAnimated() {
    // Rebuilds each animated model's slice from its current vertices, so this must run after the
    // update that blends them.
    for (const Animated& model : animated) {
        const Md2Model& m = *model.model;
        buildMd2Corners(m.vertices, m.texCoords, m.header.skinWidth, m.header.skinHeight, m.corners().distinct, m.scale,
                        streamBlock.data() + model.firstFloat);
    }
    glBindBuffer(GL_ARRAY_BUFFER, animatedStream.corners);
    // The whole block is respecified each frame as stream data, replacing last frame's contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamBlock.size() * sizeof(float)), streamBlock.data(),
                 GL_STREAM_DRAW);
}

void ReferenceFrame::bindMesh(const Mesh& mesh, std::size_t cornerFloatOffset, const Md2CornerLayout& layout,
                              bool withSurface) const {
    // Attribute locations differ between the toon, depth and sky programs, so they are looked up
    // in the program now in use.
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.corners);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    // Sections are planar, hence a stride of 0; the pointer is the byte offset of the model's
    // first float plus that of the section.
    const auto input = [&](const char* name, GLint components, std::size_t offset) {
        const GLuint location = attributeOf(static_cast<GLuint>(program), name);
        if (location == noAttribute) return;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>((cornerFloatOffset + offset) * sizeof(float)));
    };
    input(toonShader::vertexInput, md2PositionComponents, layout.positionsOffset);
    // The depth pass needs positions only; normals and texture coordinates are bound just for the
    // lit draws.
    if (withSurface) {
        input(toonShader::normalInput, md2NormalComponents, layout.normalsOffset);
        input(toonShader::texCoordInput, md2TexCoordComponents, layout.texCoordsOffset);
    }
}

void ReferenceFrame::setModel(GLuint program, const float* matrix) const {
    glUniformMatrix4fv(glGetUniformLocation(program, toonShader::modelMatrix), 1, GL_FALSE, matrix);
}

void ReferenceFrame::drawParts(const Mesh& mesh, bool seeThrough, bool withSurface) const {
    for (const Part& part : mesh.parts) {
        // Opaque and see-through parts are drawn at different points of the frame, so each call
        // draws one kind.
        if (part.seeThrough != seeThrough) continue;
        if (withSurface) glBindTexture(GL_TEXTURE_2D, part.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(part.firstIndex * sizeof(std::uint32_t)));
    }
}

void ReferenceFrame::drawAnimated(bool withSurface) const {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    for (const Animated& model : animated) {
        // Rebound for each model because each slice starts at a different float offset in the
        // shared buffer; the indices need no offset since they count from the slice.
        bindMesh(animatedStream, model.firstFloat, model.layout, withSurface);
        setModel(static_cast<GLuint>(program), glm::value_ptr(model.model->modelMatrix));
        if (withSurface) glBindTexture(GL_TEXTURE_2D, model.model->texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(model.model->corners().order.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(model.firstIndex * sizeof(std::uint32_t)));
    }
}

void ReferenceFrame::drawCubes(bool withSurface) const {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    // Both cubes share one bound mesh and differ only in model matrix and texture.
    bindMesh(cube, 0, cube.layout, withSurface);
    const Token& token = *application.token;
    for (const Md2StaticModel* model : {&token.modelA, &token.modelB}) {
        setModel(static_cast<GLuint>(program), glm::value_ptr(model->modelMatrix));
        if (withSurface) glBindTexture(GL_TEXTURE_2D, model->texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cube.parts.front().indexCount), GL_UNSIGNED_INT, nullptr);
    }
}

void ReferenceFrame::frame() {
    application.update();
    // Follows the update so the streamed corners match the blended pose.
    streamAnimated();
    const Camera& camera = *application.camera;
    const glm::mat4 identity(1.0f);

    // Shadow pass: depth of the block, the bird, the flags and the board.
    glBindFramebuffer(GL_FRAMEBUFFER, application.shadowFramebuffer);
    glViewport(0, 0, Application::shadowMapSize, Application::shadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Depth only: color writes off, front faces culled, and blending off because the main pass of
    // the last frame left it on.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glCullFace(GL_FRONT);
    glDisable(GL_BLEND);
    glUseProgram(depth);
    application.uploadLightView(depth);
    drawCubes(false);
    drawAnimated(false);
    bindMesh(board, 0, board.layout, false);
    // The board's corners are already in world space, hence the identity matrix; both opaque and
    // see-through tiles cast shadows.
    setModel(depth, glm::value_ptr(identity));
    drawParts(board, false, false);
    drawParts(board, true, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Main pass: opaque with the toon program, then the sky, then the
    // see-through tiles blended.
    glViewport(0, 0, Application::windowWidth, Application::windowHeight);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glCullFace(GL_BACK);
    glUseProgram(toon);
    enableFixedFunctionTexturing();
    // The shadow map goes on its own unit, then unit 0 is made active again so the draws' texture
    // binds below land on the color unit.
    glActiveTexture(GL_TEXTURE0 + toonShader::shadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, application.shadowTexture);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(glGetUniformLocation(toon, toonShader::shadowMap), toonShader::shadowTextureUnit);
    glUniform1i(glGetUniformLocation(toon, toonShader::colorTexture), 0);
    // Takes world space into the light's clip space, then through the bias scale and translation
    // into shadow map coordinates.
    const glm::mat4 shadowMatrix =
        ((application.biasTranslate * application.biasScale) * camera.lightProjection) * camera.lightView;
    glUniformMatrix4fv(glGetUniformLocation(toon, toonShader::shadowTextureMatrix), 1, GL_FALSE,
                       glm::value_ptr(shadowMatrix));
    camera.uploadUniforms(toon);
    drawCubes(true);
    drawAnimated(true);
    bindMesh(board, 0, board.layout, true);
    setModel(toon, glm::value_ptr(identity));
    drawParts(board, false, true);

    // The sky uses the backdrop's program and the world sphere's matrix, drawn after the opaque
    // scene and before blending.
    glUseProgram(sky);
    camera.uploadUniforms(sky);
    glUniform1i(glGetUniformLocation(sky, toonShader::colorTexture), 0);
    bindMesh(sphere, 0, sphere.layout, true);
    setModel(sky, glm::value_ptr(application.grass->model.modelMatrix));
    drawParts(sphere, false, true);

    glUseProgram(toon);
    glEnable(GL_BLEND);
    // Rebound because the sky draw left the sphere's buffers and attribute pointers bound.
    bindMesh(board, 0, board.layout, true);
    setModel(toon, glm::value_ptr(identity));
    drawParts(board, true, true);

    // Leaves no attribute array enabled between frames; bindMesh enables the ones it needs again.
    for (GLuint location = 0; location < 3; ++location) glDisableVertexAttribArray(location);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
    glfw2::swapBuffers();
}
