#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/Application.h"
#include "board/Level.h"
#include "board/LevelList.h"
#include "board/Token.h"
#include "scene/Camera.h"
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
        savedView = application->camera->view;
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

    Application* application = nullptr;
    TempDir files;
    Level* board = nullptr;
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
    EXPECT_LT(brightness(shadowed), brightness(unshadowed) * 3 / 4)
        << "the block darkens the tile its shadow falls on";
    EXPECT_GT(brightness(shadowed), 0) << "a shadow still lets the ambient light through";
}

}  // namespace
