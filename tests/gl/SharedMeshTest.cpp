// Models that never animate draw one shared mesh from a static buffer: it
// must hold what a streamed draw of the same file builds, land on the same
// pixels, and stay as it was however often it is drawn. Animated models
// draw both passes of a frame from one upload of their poses, which must
// land where each draw's own upload does.

#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstddef>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/Application.h"
#include "board/Level.h"
#include "board/Square.h"
#include "board/TileBatch.h"
#include "board/Token.h"
#include "md2/Md2Corners.h"
#include "md2/Md2FrameStream.h"
#include "md2/Md2HeaderLog.h"
#include "md2/Md2Model.h"
#include "md2/Md2StaticModel.h"
#include "resources/ResourceManager.h"
#include "resources/WholeFile.h"
#include "scene/Camera.h"
#include "scene/SceneModels.h"
#include "scene/ViewGeometry.h"
#include "tests/gl/GlTestApplication.h"

namespace {

std::vector<float> bufferContents(const Md2StaticMesh& mesh) {
    std::vector<float> contents(mesh.layout().floatCount);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer());
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(contents.size() * sizeof(float)), contents.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return contents;
}

// What a streamed draw of the file's first frame uploads.
std::vector<float> streamedCorners(const char* modelPath, float scale) {
    Md2Model model;
    EXPECT_EQ(model.loadModelData(modelPath, Md2HeaderDump::skip), 0) << modelPath;
    std::vector<float> corners(md2CornerLayout(model.corners().distinct.size()).floatCount);
    buildMd2Corners(model.vertices, model.texCoords, model.header.skinWidth, model.header.skinHeight,
                    model.corners().distinct, scale, corners.data());
    model.release();
    return corners;
}

std::vector<unsigned char> readColourAndDepth() {
    const int width = Application::windowWidth;
    const int height = Application::windowHeight;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 8);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, pixels.data() + pixels.size() / 2);
    return pixels;
}

std::size_t differingBytes(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
    return differing;
}

TEST(SharedMesh, EveryTileAndBothCubesDrawOneMeshThatDrawsNeverChange) {
    Application& application = testApplication();
    Level level;
    const int types[] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i) level.setSquareType(i, 0, types[i]);
    const Md2StaticMesh* tileMesh = level.squareAt(0, 0)->tileModel.mesh.get();
    ASSERT_NE(tileMesh, nullptr);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(level.squareAt(i, 0)->tileModel.mesh.get(), tileMesh) << "type " << types[i];
    const Token& token = *application.token;
    ASSERT_NE(token.modelA.mesh, nullptr);
    EXPECT_EQ(token.modelA.mesh, token.modelB.mesh);

    // The same tiles drawn as one batch: Mesa draws instanced in both
    // contexts the tests run on.
    EXPECT_NE(TileBatch::programs().toon, 0u);
    TileBatch batch;
    batch.build({level.squareAt(0, 0), level.squareAt(1, 0), level.squareAt(5, 0)});
    EXPECT_TRUE(batch.ready());
    // A square given a code outside the table draws no tile and does not
    // keep the others from being batched.
    level.setSquareType(7, 0, 9);
    batch.build({level.squareAt(0, 0), level.squareAt(7, 0)});
    EXPECT_TRUE(batch.ready());

    const std::vector<float> uploaded = bufferContents(*tileMesh);
    EXPECT_EQ(uploaded, streamedCorners("models//cube//square.md2", 1.0f)) << "not what a streamed draw builds";

    glUseProgram(ResourceManager::instance().program("toon_shader"));
    for (int frame = 0; frame < 50; ++frame) level.render();
    glUseProgram(ResourceManager::instance().program("first_pass"));
    for (int frame = 0; frame < 50; ++frame) level.renderDepth(ResourceManager::instance().program("first_pass"));
    glUseProgram(0);
    EXPECT_EQ(bufferContents(*tileMesh), uploaded);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Pictures of single models from the start view, with the depth test on
// and blending off; the game's view comes back afterwards.
class SingleModelPictures {
public:
    explicit SingleModelPictures(Camera& sceneCamera) : camera(sceneCamera), gameView(sceneCamera.view) {
        glViewport(0, 0, Application::windowWidth, Application::windowHeight);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        camera.view = viewGeometry::startView();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        cleared = readColourAndDepth();
    }
    ~SingleModelPictures() {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glUseProgram(0);
        camera.view = gameView;
    }
    SingleModelPictures(const SingleModelPictures&) = delete;
    SingleModelPictures& operator=(const SingleModelPictures&) = delete;

    // draw(depthPass, way, program) draws a model one of two ways into a
    // cleared frame, in the main pass ("toon_shader") or, writing depth
    // alone as the frame does, the depth pass ("first_pass"). The colour and
    // depth of every pixel must agree between the ways; the main pass's
    // first picture must differ from a cleared frame in more than drawnBytes.
    template <typename Draw>
    void expectBothWaysAlike(const std::string& what, std::size_t drawnBytes, Draw draw) {
        std::vector<unsigned char> pictures[2][2];
        for (bool depthPass : {false, true}) {
            const GLuint program = ResourceManager::instance().program(depthPass ? "first_pass" : "toon_shader");
            const GLboolean writeColour = depthPass ? GL_FALSE : GL_TRUE;
            glColorMask(writeColour, writeColour, writeColour, writeColour);
            glUseProgram(program);
            camera.uploadUniforms(program);
            for (int way = 0; way < 2; ++way) {
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                draw(depthPass, way, program);
                pictures[depthPass][way] = readColourAndDepth();
            }
            EXPECT_EQ(differingBytes(pictures[depthPass][0], pictures[depthPass][1]), 0u)
                << what << (depthPass ? " depth pass" : " main pass");
        }
        EXPECT_GT(differingBytes(pictures[0][0], cleared), drawnBytes) << what << ": hardly drawn";
    }

private:
    Camera& camera;
    glm::mat4 gameView;
    std::vector<unsigned char> cleared;
};

// Each static model of the scene, placed as the game places it, drawn once
// streamed and once from its shared mesh into a cleared frame: the colour
// and depth of every pixel must agree, in the main pass and the depth pass.
TEST(SharedMesh, LandsOnThePixelsOfTheStreamedDraw) {
    Application& application = testApplication();
    const glm::vec3 xAxis(1.0f, 0.0f, 0.0f);
    struct Case {
        const char* model;
        const char* texture;
        float angle;
        glm::vec3 translation;
        float scale;
        // A turn after the load, as a roll or the sphere's placement gives.
        float turn;
        glm::vec3 turnAxis;
    };
    const SceneModel& sphere = sceneModels::worldSphere;
    const Case cases[] = {
        {sceneModels::tile.model, sceneModels::fireTileTexture, 90.0f, {8.0f, 4.0f, 0.0f}, 1.0f, 0.0f, xAxis},
        {sceneModels::cube.model, sceneModels::cube.texture, 0.0f, {4.0f, 2.0f, 4.0f}, 1.0f, 37.5f, {0, 0, 1}},
        {sphere.model, sphere.texture, sphere.angle, sphere.translation, sphere.scale, sphere.turnAngle,
         sphere.turnAxis},
    };
    SingleModelPictures pictures(*application.camera);
    for (const Case& c : cases) {
        Md2Model streamed;
        ASSERT_EQ(streamed.load(c.model, c.texture, xAxis, c.angle, c.translation, c.scale), 0) << c.model;
        streamed.rotate(c.turn, c.turnAxis);
        Md2StaticModel shared;
        ASSERT_EQ(shared.load(c.model, c.texture, xAxis, c.angle, c.translation, c.scale), 0) << c.model;
        shared.rotate(c.turn, c.turnAxis);
        ASSERT_EQ(shared.modelMatrix, streamed.modelMatrix);
        pictures.expectBothWaysAlike(c.model, 10000, [&](bool depthPass, int way, GLuint program) {
            if (depthPass) {
                way == 0 ? streamed.drawDepth(program) : shared.drawDepth(program);
            } else {
                way == 0 ? streamed.draw(program) : shared.draw(program);
            }
        });
        streamed.release();
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The bird, the flag and the change marker, each halfway between two of
// its frames, drawn with their own upload and from a frame's stream (behind
// another model, so that none starts at the stream's beginning): the colour
// and depth of every pixel must agree, in both passes.
TEST(SharedMesh, FrameStreamLandsOnThePixelsOfEachDrawsOwnUpload) {
    Application& application = testApplication();
    const SceneModel* animated[] = {&sceneModels::bird, &sceneModels::flag, &sceneModels::changeMarker};
    Md2Model models[3];
    const glm::vec3 inView[] = {{4.0f, 2.0f, 4.0f}, {8.0f, 0.0f, 2.0f}, {0.0f, 1.0f, 6.0f}};
    for (int i = 0; i < 3; ++i) {
        const SceneModel& model = *animated[i];
        ASSERT_EQ(models[i].load(model.model, model.texture, model.axis, model.angle, inView[i], model.scale), 0)
            << model.model;
        ASSERT_GE(models[i].header.numFrames, 2) << model.model;
        models[i].interpolate(0.5f, 1, 0);
    }
    Md2Model posed;  // added, but never drawn; one without a pose adds nothing
    Md2FrameStream frame;
    {
        SingleModelPictures pictures(*application.camera);
        for (int i = 0; i < 3; ++i) {
            pictures.expectBothWaysAlike(animated[i]->model, 1000, [&](bool depthPass, int way, GLuint program) {
                if (way == 1) {
                    frame.begin();
                    frame.add(posed);
                    frame.add(models[(i + 1) % 3]);
                    frame.add(models[i]);
                    frame.upload();
                    ASSERT_NE(Md2FrameStream::placementOf(models[i]), nullptr);
                    EXPECT_GT(Md2FrameStream::placementOf(models[i])->firstFloat, 0u);
                    EXPECT_EQ(Md2FrameStream::placementOf(posed), nullptr);
                    EXPECT_EQ(Md2FrameStream::placementOf(models[(i + 2) % 3]), nullptr);
                }
                depthPass ? models[i].drawDepth(program) : models[i].draw(program);
                frame.end();
                EXPECT_EQ(Md2FrameStream::placementOf(models[i]), nullptr) << "after the frame";
            });
        }
    }
    for (Md2Model& model : models) model.release();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Shared or not, a start-up leaves beside each model file the scene loads
// the dump a load of that file on its own writes, and no other dump.
TEST(SharedMesh, StartUpLeavesEachModelsOwnHeaderDump) {
    testApplication();
    const SceneModel* scene[] = {&sceneModels::cube,         &sceneModels::tile,     &sceneModels::flag,
                                 &sceneModels::changeMarker, &sceneModels::bird,     &sceneModels::worldSphere,
                                 &sceneModels::plant,        &sceneModels::fountain, &sceneModels::hintArrow};
    std::set<std::string> expected;
    for (const SceneModel* model : scene) {
        const std::string dumpPath = md2HeaderLogPath(model->model);
        expected.insert(fileName(dumpPath.c_str()));
        Md2Model parsed;
        ASSERT_EQ(parsed.loadModelData(model->model, Md2HeaderDump::skip), 0) << model->model;
        const WholeFile written = readWholeFile(dumpPath, 1 << 20);
        ASSERT_EQ(written.outcome, WholeFile::Outcome::Read) << dumpPath;
        EXPECT_EQ(written.bytes, md2HeaderLogText(model->model, parsed.header, parsed.frames)) << dumpPath;
        parsed.release();
    }
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("models")) {
        if (entry.path().extension() == ".log") found.insert(entry.path().generic_string());
    }
    EXPECT_EQ(found, expected);
}

}  // namespace
