#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/GameSession.h"
#include "app/KeyCallback.h"
#include "board/Level.h"
#include "board/LevelList.h"
#include "board/Square.h"
#include "board/Token.h"
#include "platform/Glfw2.h"
#include "scene/Camera.h"
#include "scene/ViewGeometry.h"
#include "tests/gl/GlTestApplication.h"

namespace {

std::vector<unsigned char> readWindow() {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(Application::windowWidth) * Application::windowHeight *
                                      3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Application::windowWidth, Application::windowHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Pixels where two pictures differ, as indices of pixels.
std::vector<std::size_t> differingPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    std::vector<std::size_t> differing;
    for (std::size_t at = 0; at + 2 < a.size(); at += 3) {
        if (a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2]) differing.push_back(at / 3);
    }
    return differing;
}

// Plays frames of a fixed length until the roll and the camera's glide are over.
void settle(Application& application) {
    for (int frame = 0; frame < 100 && (application.token->rolling || application.camera->gliding); ++frame) {
        application.advance(0.05);
    }
    application.advance(0.05);
}

// Starts a roll the board allows and plays it halfway.
bool rollHalfway(Application& application) {
    Token* token = application.token;
    for (RollDirection direction : allDirections) {
        token->enterBoard(token->levels->index);
        settle(application);
        token->move(direction);
        if (token->rolling) {
            application.advance(token->rollDuration / 2.0);
            return true;
        }
    }
    return false;
}

// Window pixels (y down) a see-through tile's slab covers, from its eight
// corners, with a pixel to spare for the rasterizer's rounding.
struct ScreenBox {
    float left, top, right, bottom;
    bool holds(float x, float y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

std::vector<ScreenBox> seeThroughTilesOnScreen(const Application& application) {
    constexpr float cell = cellPitch;
    constexpr float halfCell = cell / 2.0f;
    constexpr float slabDepth = 0.5f;
    constexpr float spare = 1.0f;
    std::vector<ScreenBox> boxes;
    const Level& level = *application.levels->current();
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            const Square* square = level.squareAt(x, z);
            if (square == nullptr || !square->seeThroughTile) continue;
            ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 world(cell * x + ((corner & 1) ? halfCell : -halfCell),
                                      (corner & 2) ? 0.0f : -slabDepth,
                                      cell * z + ((corner & 4) ? halfCell : -halfCell));
                const viewGeometry::ScreenPoint seen = viewGeometry::project(application.camera->view, world);
                box = {std::min(box.left, seen.x), std::min(box.top, seen.y), std::max(box.right, seen.x),
                       std::max(box.bottom, seen.y)};
            }
            boxes.push_back({box.left - spare, box.top - spare, box.right + spare, box.bottom + spare});
        }
    }
    return boxes;
}

std::vector<unsigned char> drawPicture(Application& application, bool economical, bool blendingOn) {
    blending = blendingOn;
    application.economicalMainPass = economical;
    application.drawFrame();
    return readWindow();
}

// The main pass drawn the economical way (opaque objects without blending,
// the backdrop with its own program, see-through tiles last) gives the very
// pixels of the pass drawn as it was first drawn, on the first, a middle and
// the last board, still and halfway through a roll. With F9's blending off
// not one pixel differs on these boards (a tie along a see-through tile's
// edge can differ without blending too: see the next test). With it on, pixels may differ only under a
// see-through tile: drawn last, it lets the edge of a neighbouring tile
// behind it show through, and wins no tie of depth along a shared edge,
// where the first design drew that neighbour after it (grid order) and the
// depth test hid the neighbour.
TEST(EconomicalFrame, DrawsThePicturesOfTheFirstDesign) {
    Application& application = testApplication();
    Token* token = application.token;
    const std::size_t boards = application.levels->levels.size();
    ASSERT_GE(boards, 3u);
    int picturesCompared = 0;
    std::size_t differingUnderSeeThroughTiles = 0;
    for (std::size_t board : {std::size_t{0}, boards / 2, boards - 1}) {
        for (bool midRoll : {false, true}) {
            token->enterBoard(board);
            settle(application);
            if (midRoll) {
                ASSERT_TRUE(rollHalfway(application)) << "board " << board;
            }
            const std::string name = "board " + std::to_string(board) + (midRoll ? " mid-roll" : " still");
            const std::vector<unsigned char> designedOff = drawPicture(application, false, false);
            const std::vector<unsigned char> economicalOff = drawPicture(application, true, false);
            EXPECT_FALSE(glIsEnabled(GL_BLEND)) << name << ": the frame ends as F9 left it";
            const std::vector<unsigned char> designedOn = drawPicture(application, false, true);
            const std::vector<unsigned char> economicalOn = drawPicture(application, true, true);
            EXPECT_TRUE(glIsEnabled(GL_BLEND)) << name << ": the frame ends as F9 left it";
            picturesCompared += 2;

            EXPECT_EQ(differingPixels(designedOff, economicalOff).size(), 0u) << name << ", blending off";
            const std::vector<ScreenBox> seeThrough = seeThroughTilesOnScreen(application);
            for (std::size_t pixel : differingPixels(designedOn, economicalOn)) {
                const float x = static_cast<float>(pixel % Application::windowWidth) + 0.5f;
                const float y =
                    static_cast<float>(Application::windowHeight - 1 - pixel / Application::windowWidth) + 0.5f;
                const bool underTile = std::any_of(seeThrough.begin(), seeThrough.end(),
                                                   [&](const ScreenBox& box) { return box.holds(x, y); });
                EXPECT_TRUE(underTile) << name << ", blending on: pixel (" << x << ", " << y << ")";
                differingUnderSeeThroughTiles += underTile;
            }
            settle(application);
        }
    }
    EXPECT_EQ(picturesCompared, 12);
    RecordProperty("differingUnderSeeThroughTiles", static_cast<int>(differingUnderSeeThroughTiles));
    blending = true;
    glEnable(GL_BLEND);
    token->enterBoard(0);
    settle(application);
    // A roll played to its end may have burnt the block: its message goes
    // before the next test looks at the window.
    application.advance(HudState::messageSeconds + 0.1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The backdrop leaves out the parts of the world sphere outside the view;
// turned every way a drag allows, on boards framed differently, what it
// leaves out never reaches a pixel: the two passes differ at most where a
// see-through tile meets a neighbour (on the pack's middle board, one pixel
// at the largest turn).
TEST(EconomicalFrame, LeavesOutOnlyWhatTheViewCannotShow) {
    Application& application = testApplication();
    Token* token = application.token;
    Camera* camera = application.camera;
    const std::size_t boards = application.levels->levels.size();
    for (std::size_t board : {std::size_t{0}, boards / 2, boards - 1}) {
        token->enterBoard(board);
        settle(application);
        camera->turnWithMouse(0, 0, false);
        for (int drag : {-Camera::maxYaw, Camera::maxYaw / 2, Camera::maxYaw / 2, Camera::maxYaw}) {
            camera->turnWithMouse(drag, 0, true);
            camera->turnWithMouse(0, 0, false);
            const std::string name = "board " + std::to_string(board) + ", yaw " + std::to_string(camera->yaw);
            const std::vector<unsigned char> designed = drawPicture(application, false, false);
            const std::vector<unsigned char> economical = drawPicture(application, true, false);
            // A see-through tile drawn last wins no tie of depth along a
            // shared edge, blending or not (as above); a pixel the backdrop
            // lost would lie anywhere else.
            const std::vector<ScreenBox> seeThrough = seeThroughTilesOnScreen(application);
            for (std::size_t pixel : differingPixels(designed, economical)) {
                const float x = static_cast<float>(pixel % Application::windowWidth) + 0.5f;
                const float y =
                    static_cast<float>(Application::windowHeight - 1 - pixel / Application::windowWidth) + 0.5f;
                const bool underTile = std::any_of(seeThrough.begin(), seeThrough.end(),
                                                   [&](const ScreenBox& box) { return box.holds(x, y); });
                EXPECT_TRUE(underTile) << name << ": pixel (" << x << ", " << y << ")";
            }
        }
    }
    blending = true;
    glEnable(GL_BLEND);
    token->enterBoard(0);
    settle(application);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The tile of the board's last square in grid order (x outer, z inner),
// the order the first design drew the board in; 0 when no square draws one.
GLuint lastTileTexture(const Level& level) {
    GLuint texture = 0;
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            const Square* square = level.squareAt(x, z);
            if (square != nullptr && square->drawsTile()) texture = square->tileModel.texture;
        }
    }
    return texture;
}

bool hasChangeTile(const Level& level) {
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            if (level.typeAt(x, z) == SquareType::Change) return true;
        }
    }
    return false;
}

GLint boundTexture() {
    GLint bound = 0;
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    return bound;
}

GLint magnificationFilterOf(GLuint texture) {
    // Reads through a binding of its own; the frame's binding is gone after.
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    return filter;
}

// F4 acts on the texture the frame leaves bound: after a whole frame, the
// display's overlay included, that is the texture of the board's last
// square, as the first design's order leaves it, on a board with change
// tiles (whose see-through tiles the economical pass draws last) and on one
// without (where it draws the backdrop after the tiles).
TEST(EconomicalFrame, LeavesTheTextureF4ActsOnAsTheFirstDesignDid) {
    Application& application = testApplication();
    Token* token = application.token;
    std::vector<std::size_t> boards;
    for (const bool withChange : {true, false}) {
        for (std::size_t board = 0; board < application.levels->levels.size(); ++board) {
            if (hasChangeTile(*application.levels->levels[board]) == withChange) {
                boards.push_back(board);
                break;
            }
        }
    }
    ASSERT_EQ(boards.size(), 2u) << "the pack has boards with and without change tiles";
    for (std::size_t board : boards) {
        const std::string name = "board " + std::to_string(board + 1);
        token->enterBoard(board);
        settle(application);
        const GLuint lastTile = lastTileTexture(*application.levels->current());
        ASSERT_NE(lastTile, 0u) << name;

        drawPicture(application, false, true);
        EXPECT_EQ(boundTexture(), static_cast<GLint>(lastTile)) << name << ", drawn as designed";
        drawPicture(application, true, true);
        EXPECT_EQ(boundTexture(), static_cast<GLint>(lastTile)) << name << ", drawn economically";

        // Textures load with their own filter; twice F4 sets both, on the tile.
        const GLint loadedFilter = magnificationFilterOf(lastTile);
        for (int press = 1; press <= 2; ++press) {
            drawPicture(application, true, true);
            keyCallback(GLFW_KEY_F4, GLFW_RELEASE);
            const GLint set = nearestFiltering ? GL_NEAREST : GL_LINEAR;
            EXPECT_EQ(magnificationFilterOf(lastTile), set) << name << ", F4 press " << press;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, loadedFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, loadedFilter);
    }
    token->enterBoard(0);
    settle(application);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
