#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/GameSession.h"
#include "board/Level.h"
#include "board/LevelList.h"
#include "board/Token.h"
#include "scene/Camera.h"
#include "scene/ViewGeometry.h"
#include "tests/gl/GlTestApplication.h"
#include "tests/support/TempDir.h"

namespace {

TEST(Frame, LeavesTheDefaultFramebufferProgramZeroUnitZeroAndColourWritesOn) {
    Application& application = testApplication();
    application.render();
    GLint value = -1;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &value);
    EXPECT_EQ(value, 0);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &value);
    EXPECT_EQ(value, 0);
    glGetIntegerv(GL_CURRENT_PROGRAM, &value);
    EXPECT_EQ(value, 0);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &value);
    EXPECT_EQ(value, GL_TEXTURE0);
    GLboolean mask[4] = {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    for (GLboolean channel : mask) EXPECT_EQ(channel, GL_TRUE);
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    EXPECT_EQ(viewport, (std::array<GLint, 4>{0, 0, 1024, 768}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(Frame, ShadowTextureMatrixPutsTheLightsCentreLineInTheMiddleOfTheMap) {
    Application& application = testApplication();
    const glm::mat4 textureMatrix = application.renderShadowPass();
    // Halfway from the light at (-10, 40, -10) to the origin it looks at.
    for (const glm::vec3& point : {glm::vec3(-5, 20, -5), glm::vec3(0, 0, 0), glm::vec3(5, -20, 5)}) {
        const glm::vec4 inMap = textureMatrix * glm::vec4(point, 1.0f);
        EXPECT_NEAR(inMap.x / inMap.w, 0.5f, 1e-5f);
        EXPECT_NEAR(inMap.y / inMap.w, 0.5f, 1e-5f);
        EXPECT_GT(inMap.z / inMap.w, 0.0f);
        EXPECT_LT(inMap.z / inMap.w, 1.0f);
    }
    // Outside the light's view: beyond the map's edge.
    const glm::vec4 aside = textureMatrix * glm::vec4(200, 0, -60, 1);
    const float asideX = aside.x / aside.w;
    EXPECT_TRUE(asideX < 0.0f || asideX > 1.0f) << asideX;
}

// A small stone board, and the block drawn on it in two places with the
// view held still, read back from the window.
class FramePixels : public testing::Test {
protected:
    using Rgb = std::array<int, 3>;

    void SetUp() override {
        application = &testApplication();
        std::string lines = "1 1 4\n";
        for (int x = 0; x <= 6; ++x) {
            for (int z = 0; z <= 4; ++z) lines += std::to_string(x) + " " + std::to_string(z) + " 1\n";
        }
        board = loadLevelFile(files.write("board.txt", lines));
        LevelList* levels = application->levels;
        levels->levels.push_back(board);
        levels->index = levels->levels.size() - 1;
        application->token->placeOnLevel(board);
        // Each test starts from the view the game starts with, whatever
        // other tests turned or glided before.
        Camera& camera = *application->camera;
        savedView = camera.view;
        camera.view = viewGeometry::startView();
        camera.yaw = 0;
        camera.gliding = false;
        camera.turnBackRemaining = 0.0;
        startView = camera.view;
    }

    void TearDown() override {
        LevelList* levels = application->levels;
        levels->levels.pop_back();
        application->token->placeOnLevel(levels->rewind());
        delete board;
        application->camera->view = savedView;
    }

    void standAt(int x, int z) {
        Token* token = application->token;
        token->cubeA = {x, z, Token::lowHeight};
        token->cubeB = {x, z, Token::highHeight};
    }

    std::vector<unsigned char> drawAndRead() {
        application->drawFrame();
        std::vector<unsigned char> pixels(Application::windowWidth * Application::windowHeight * 3);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, Application::windowWidth, Application::windowHeight, GL_RGB, GL_UNSIGNED_BYTE,
                     pixels.data());
        return pixels;
    }

    // The colour where a world point shows in a frame read back.
    Rgb colourAt(const std::vector<unsigned char>& pixels, glm::vec3 world) const {
        const Camera* camera = application->camera;
        const glm::vec4 clip = camera->projection * camera->view * glm::vec4(world, 1.0f);
        const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * Application::windowWidth);
        const int y = static_cast<int>((clip.y / clip.w * 0.5f + 0.5f) * Application::windowHeight);
        EXPECT_TRUE(x >= 0 && x < Application::windowWidth && y >= 0 && y < Application::windowHeight);
        const std::size_t at = (static_cast<std::size_t>(y) * Application::windowWidth + x) * 3;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }

    static int difference(const Rgb& a, const Rgb& b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }
    static int brightness(const Rgb& c) { return c[0] + c[1] + c[2]; }

    // A square patch of a face, seen in a frame read back: the median
    // brightness over a grid of points within half of side from centre
    // along the two axes of the face. Medians, as a stone's crack or a
    // crate's nail must not decide.
    int patchBrightness(const std::vector<unsigned char>& pixels, glm::vec3 centre, glm::vec3 axisA, glm::vec3 axisB,
                        float side) const {
        std::vector<int> samples;
        constexpr int perSide = 9;
        for (int i = 0; i < perSide; ++i) {
            for (int j = 0; j < perSide; ++j) {
                const float a = side * (static_cast<float>(i) / (perSide - 1) - 0.5f);
                const float b = side * (static_cast<float>(j) / (perSide - 1) - 0.5f);
                samples.push_back(brightness(colourAt(pixels, centre + a * axisA + b * axisB)));
            }
        }
        return median(samples);
    }

    static int median(std::vector<int> values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    }

    Application* application = nullptr;
    TempDir files;
    Level* board = nullptr;
    glm::mat4 startView{1.0f};
    glm::mat4 savedView{1.0f};
};

TEST_F(FramePixels, BlockTilesAndTheBlocksShadowShowWhereTheyShould) {
    standAt(1, 1);
    const std::vector<unsigned char> blockNear = drawAndRead();
    standAt(5, 3);
    const std::vector<unsigned char> blockAway = drawAndRead();

    // The block upright on cell (1, 1) spans x and z from 2 to 6, up to y = 8.
    const glm::vec3 blockTop(4, 8, 4);
    // The light at (-10, 40, -10) throws its shadow towards +x and +z:
    // cell (2, 2) lies in it.
    const glm::vec3 shadowedTile(8, 0, 8);
    // Far from both places and their shadows.
    const glm::vec3 plainTile(24, 0, 0);

    const Rgb plainNear = colourAt(blockNear, plainTile);
    const Rgb plainAway = colourAt(blockAway, plainTile);
    EXPECT_LE(difference(plainNear, plainAway), 6) << "an untouched tile looks the same in both frames";
    EXPECT_GT(brightness(plainNear), 150) << "the stone tile is lit";

    EXPECT_GT(difference(colourAt(blockNear, blockTop), colourAt(blockAway, blockTop)), 60)
        << "the block shows where it stands";

    const Rgb shadowed = colourAt(blockNear, shadowedTile);
    const Rgb unshadowed = colourAt(blockAway, shadowedTile);
    EXPECT_LT(brightness(shadowed), brightness(unshadowed) * 3 / 4) << "the block darkens the tile its shadow falls on";
    EXPECT_GT(brightness(shadowed), 0) << "a shadow still lets the ambient light through";
}

// The toon highlight is the light's mirror image, which a flat board would
// show as a bright disc about a tile wide. Seen from where the board mirrors
// the light straight into the eye off one tile's centre, that tile must look
// like any other lit stone tile.
TEST_F(FramePixels, FlatTilesShowNoHighlightWhereTheyMirrorTheLightIntoTheEye) {
    standAt(6, 4);  // its shadow falls off the board, away from both tiles
    const glm::vec3 light = viewGeometry::lightPosition();
    const glm::vec3 mirrorTile(4, 0, 4);  // cell (1, 1)
    // Lit as fully and as unshadowed as the mirror tile, and well outside
    // where a disc round it would reach.
    const glm::vec3 otherTile(12, 0, 0);  // cell (3, 0)
    // As high as the light, on the far side of the tile's vertical line.
    const glm::vec3 eye(2.0f * mirrorTile.x - light.x, light.y, 2.0f * mirrorTile.z - light.z);
    application->camera->view = glm::lookAt(eye, glm::vec3(12, 0, 8), glm::vec3(0, 1, 0));
    const std::vector<unsigned char> frame = drawAndRead();

    // Inside the tiles' bevelled borders; the same texels on both tiles.
    const glm::vec3 x(1, 0, 0);
    const glm::vec3 z(0, 0, 1);
    const int mirrored = patchBrightness(frame, mirrorTile, x, z, 2.8f);
    const int plain = patchBrightness(frame, otherTile, x, z, 2.8f);
    EXPECT_NEAR(mirrored, plain, 30) << "a highlight covers the tile that mirrors the light";
}

// A hint's arrow lies on the cell just past the block in the roll's
// direction, in its own warm colours over the grey stone, and is gone once
// the block moves. The head's middle is sampled: the shaft runs back towards
// the block, which may hide it. Up, away from the camera, the cell past the
// block lies behind it: that arrow lies on the near side, where its middle
// is sampled.
TEST_F(FramePixels, HintArrowLiesBesideTheBlockUntilItMoves) {
    struct Case {
        RollDirection hint;
        glm::vec3 sampled;  // from the block's cell, in cells
        RollDirection away;
    };
    const Case cases[] = {
        {RollDirection::Left, {-1.15f, 0, 0}, RollDirection::Right},
        {RollDirection::Right, {1.15f, 0, 0}, RollDirection::Left},
        {RollDirection::Down, {0, 0, 1.15f}, RollDirection::Up},
        {RollDirection::Up, {0, 0, 1.0f}, RollDirection::Left},
    };
    const auto warm = [](const Rgb& c) { return c[0] - c[2] > 60; };
    GameSession& session = *application->session;
    for (const Case& c : cases) {
        SCOPED_TRACE(moveLetter(c.hint));
        standAt(3, 2);
        // The view as every case here sees it, with no glide after the last
        // case's roll.
        Camera& camera = *application->camera;
        camera.view = startView;
        camera.followedX = 3;
        camera.followedZ = 2;
        camera.gliding = false;
        const glm::vec3 blockCell(12, 0, 8);
        const glm::vec3 arrowHead = blockCell + c.sampled * static_cast<float>(cellPitch);
        application->advance(0.0);
        const Rgb before = colourAt(drawAndRead(), arrowHead);
        EXPECT_FALSE(warm(before)) << "stone before the hint";

        session.hud.showHint(c.hint);
        application->advance(0.0);
        const Rgb shown = colourAt(drawAndRead(), arrowHead);
        EXPECT_TRUE(warm(shown)) << shown[0] << " " << shown[1] << " " << shown[2];
        EXPECT_GT(difference(before, shown), 60);

        application->token->move(c.away);
        application->advance(0.0);
        EXPECT_FALSE(warm(colourAt(drawAndRead(), arrowHead))) << "as the roll starts";
        application->advance(1.0);
        EXPECT_FALSE(warm(colourAt(drawAndRead(), arrowHead))) << "once it has landed";
        EXPECT_FALSE(session.hud.shownHint());
    }
}

// From the camera's 45 degrees a cube's top and its front make squares of
// the same shape, so an upright block and one lying towards the viewer both
// show three squares in a column. Each pose, in each material, must still
// read as two cubes: the faces turned to the light brighter than the ones
// turned away, and a dark seam where one cube meets the other.
struct BlockFace {
    glm::vec3 centre;
    glm::vec3 axis;  // in the face's plane, besides x
};
struct BlockPoseCase {
    const char* name;
    CubeCell a;
    CubeCell b;
    BlockFace meeting[2];  // side by side in one plane, one of each cube, the seam between them
    BlockFace towardsLight;
    BlockFace awayFromLight;
};
const glm::vec3 upwards(0, 1, 0);
const glm::vec3 towardsViewer(0, 0, 1);
const BlockPoseCase blockPoseCases[] = {
    {"upright on (3, 1)",
     {3, 1, Token::lowHeight},
     {3, 1, Token::highHeight},
     {{{12, 2, 6}, upwards}, {{12, 6, 6}, upwards}},
     {{12, 8, 4}, towardsViewer},
     {{12, 6, 6}, upwards}},
    {"lying on (3, 1) and (3, 2)",
     {3, 1, Token::lowHeight},
     {3, 2, Token::lowHeight},
     {{{12, 4, 4}, towardsViewer}, {{12, 4, 8}, towardsViewer}},
     {{12, 4, 8}, towardsViewer},
     {{12, 2, 10}, upwards}},
};

class BlockPosePixels : public FramePixels {
protected:
    // One frame per case and material, seen as the game sees a block on (3, 1).
    template <typename Check>
    void forEachPoseAndMaterial(Check check) {
        application->camera->view = viewGeometry::viewSettledOn({0, 0}, {3, 1});
        Token* token = application->token;
        for (int material = 0; material < 2; ++material) {
            for (const BlockPoseCase& pose : blockPoseCases) {
                SCOPED_TRACE(testing::Message()
                             << pose.name << ", in " << (token->material == TokenMaterial::Rock ? "rock" : "wood"));
                token->cubeA = pose.a;
                token->cubeB = pose.b;
                check(pose, drawAndRead());
            }
            token->toggleMaterial();
        }
    }

    int faceBrightness(const std::vector<unsigned char>& pixels, const BlockFace& face) const {
        return patchBrightness(pixels, face.centre, glm::vec3(1, 0, 0), face.axis, faceInside);
    }

    // The side of the patch measured on a face: clear of its seam and of the
    // crate's frame.
    static constexpr float faceInside = 2.4f;
};

TEST_F(BlockPosePixels, FacesTurnedToTheLightAreBrighterThanThoseTurnedAway) {
    forEachPoseAndMaterial([&](const BlockPoseCase& pose, const std::vector<unsigned char>& frame) {
        const int lit = faceBrightness(frame, pose.towardsLight);
        const int unlit = faceBrightness(frame, pose.awayFromLight);
        EXPECT_GT(lit * 2, unlit * 3) << "towards the light " << lit << ", away " << unlit;
    });
}

TEST_F(BlockPosePixels, ADarkSeamRunsWhereTheCubesMeet) {
    forEachPoseAndMaterial([&](const BlockPoseCase& pose, const std::vector<unsigned char>& frame) {
        const BlockFace& first = pose.meeting[0];
        const BlockFace& second = pose.meeting[1];
        const glm::vec3 seamMiddle = (first.centre + second.centre) * 0.5f;
        // Along the seam, the darkest pixel of a short walk across it, which
        // a pixel's rounding cannot miss.
        std::vector<int> darkest;
        for (float along = -1.5f; along <= 1.5f; along += 0.25f) {
            int least = 3 * 255;
            for (float across = -0.3f; across <= 0.3f; across += 0.03f) {
                const glm::vec3 point = seamMiddle + glm::vec3(along, 0, 0) + across * first.axis;
                least = std::min(least, brightness(colourAt(frame, point)));
            }
            darkest.push_back(least);
        }
        // At most half as bright as either face: the crate's grooves and the
        // stone's cracks, and a shadow on one face, come nowhere near that.
        const int seam = median(darkest);
        const int faces = std::min(faceBrightness(frame, first), faceBrightness(frame, second));
        EXPECT_LT(seam * 2, faces) << "seam " << seam << ", faces " << faces;
    });
}

}  // namespace
