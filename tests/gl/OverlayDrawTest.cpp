// The help and the board list drawn over the game's real frame and read
// back: the overlay changes the picture, each legend swatch shows its own
// texture's colours where the layout puts it, the selected board is framed,
// and the frame's GL state after it is the one the key toggles rely on.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/GameSession.h"
#include "app/KeyCallback.h"
#include "hud/BoardListLayout.h"
#include "hud/HelpLayout.h"
#include "resources/GlContext.h"
#include "resources/TgaImage.h"
#include "scene/SceneModels.h"
#include "scene/ViewGeometry.h"
#include "tests/gl/GlTestApplication.h"

namespace {

constexpr int width = Application::windowWidth;
constexpr int height = Application::windowHeight;
using Rgb = std::array<double, 3>;

// Top row first.
std::vector<unsigned char> readWindow() {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
    return bytes;
}

Rgb pixel(const std::vector<unsigned char>& bytes, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(height - 1 - y) * width + x) * 3;
    return {double(bytes[at]), double(bytes[at + 1]), double(bytes[at + 2])};
}

// The mean over a box, one pixel in from its edges (its frame lies outside it).
Rgb meanOver(const std::vector<unsigned char>& bytes, const PixelRect& box) {
    Rgb sum{0, 0, 0};
    int count = 0;
    for (int y = int(box.top) + 1; y < int(box.bottom) - 1; ++y) {
        for (int x = int(box.left) + 1; x < int(box.right) - 1; ++x) {
            const Rgb c = pixel(bytes, x, y);
            for (int i = 0; i < 3; ++i) sum[i] += c[i];
            ++count;
        }
    }
    for (double& channel : sum) channel /= count;
    return sum;
}

Rgb meanOfTexture(const char* path) {
    std::string reason;
    const TgaImage image = readTgaFile(fileName(path), &reason);
    EXPECT_FALSE(image.empty()) << path << ": " << reason;
    Rgb sum{0, 0, 0};
    for (std::size_t texel = 0; texel < image.rgba.size() / 4; ++texel) {
        for (int i = 0; i < 3; ++i) sum[i] += image.rgba[texel * 4 + i];
    }
    for (double& channel : sum) channel /= double(image.rgba.size() / 4);
    return sum;
}

double distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

int pixelsChanged(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int changed = 0;
    for (std::size_t at = 0; at < a.size(); at += 3)
        changed += a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2];
    return changed;
}

GLint integerState(GLenum name) {
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

class OverlayDrawTest : public testing::Test {
protected:
    void SetUp() override {
        application = &testApplication();
        session = application->session;
        // Other tests press every key, B and F1 among them.
        closeOverlays();
        while (glGetError() != GL_NO_ERROR) {
        }
    }

    void TearDown() override {
        closeOverlays();
        setPolygonModeBothFaces(GL_FILL);
        glEnable(GL_BLEND);
    }

    void closeOverlays() {
        while (session->overlayOpen()) session->overlayAction(Action::Quit);
    }

    const TextWidth widthOf = [this](const std::string& text) { return application->hudOverlay.text.textWidth(text); };

    // The frame's state after an overlay, as the key toggles find it.
    void expectFrameState(GLint textureBefore, bool blendingOn) {
        EXPECT_EQ(integerState(GL_TEXTURE_BINDING_2D), textureBefore) << "the texture F4 acts on";
        EXPECT_EQ(integerState(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
        EXPECT_EQ(integerState(GL_CULL_FACE_MODE), GL_BACK);
        EXPECT_EQ(glIsEnabled(GL_BLEND), blendingOn ? GL_TRUE : GL_FALSE);
        EXPECT_EQ(integerState(GL_CURRENT_PROGRAM), 0);
        std::array<GLint, 2> polygonMode{-1, -1};
        glGetIntegerv(GL_POLYGON_MODE, polygonMode.data());
        EXPECT_EQ(polygonMode[0], GL_FILL);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    Application* application = nullptr;
    GameSession* session = nullptr;
};

TEST_F(OverlayDrawTest, HelpShowsEachLegendSwatchInItsTexturesColours) {
    ASSERT_TRUE(application->overlayPainter.loaded());
    application->drawFrame();
    const std::vector<unsigned char> board = readWindow();
    const GLint textureAfterBoard = integerState(GL_TEXTURE_BINDING_2D);

    session->openHelp();
    application->drawFrame();
    const std::vector<unsigned char> help = readWindow();
    expectFrameState(textureAfterBoard, true);
    EXPECT_GT(pixelsChanged(board, help), width * height / 2) << "the game is dimmed behind the panel";

    const HelpPage page =
        layoutHelp(helpRows(), tileLegend(), widthOf, application->hudOverlay.text.lineHeight(), width, height);
    EXPECT_EQ(page.rowsShown, helpRows().size()) << "every action's keys show in the game's font and window";
    ASSERT_EQ(page.page.swatches.size(), tileLegend().size());
    for (const PageSwatch& swatch : page.page.swatches) {
        const Rgb shown = meanOver(help, swatch.box);
        const Rgb own = meanOfTexture(swatch.texturePath.c_str());
        // A 40-pixel swatch samples a few of a large texture's texels (no
        // mipmaps), so a grainy texture's mean moves by some steps.
        EXPECT_LT(distance(shown, own), 24.0) << swatch.texturePath;
        // And not some other texture's colours: each shown swatch is nearer
        // its own texture than any texture of a different look.
        for (const LegendEntry& other : tileLegend()) {
            const Rgb theirs = meanOfTexture(other.texturePath);
            if (distance(theirs, own) > 30.0) {
                EXPECT_LT(distance(shown, own), distance(shown, theirs)) << swatch.texturePath;
            }
        }
    }

    session->closeHelp();
    EXPECT_FALSE(session->overlayOpen());
    application->drawFrame();
    EXPECT_EQ(pixelsChanged(board, readWindow()), 0) << "closed, the board is as it was";
}

// In a small window and on a large screen the help's text is the size
// baked for that picture, and every row of keys still fits.
TEST_F(OverlayDrawTest, HelpShowsEveryRowAtOtherSizes) {
    TextRenderer& text = application->hudOverlay.text;
    for (const viewGeometry::PictureSize picture :
         {viewGeometry::PictureSize{800, 600}, viewGeometry::PictureSize{2560, 1440}}) {
        text.fitPicture(picture.height);
        EXPECT_NE(text.pixelHeight(), 22.0f) << picture.height << " lines";
        const HelpPage page =
            layoutHelp(helpRows(), tileLegend(), widthOf, text.lineHeight(), picture.width, picture.height);
        EXPECT_EQ(page.rowsShown, helpRows().size()) << picture.width << "x" << picture.height;
        EXPECT_EQ(page.page.swatches.size(), tileLegend().size()) << picture.width << "x" << picture.height;
    }
    text.fitPicture(height);
    EXPECT_EQ(text.pixelHeight(), 22.0f);
}

TEST_F(OverlayDrawTest, BoardListFramesTheSelectedBoardAndLeavesTheStateForEitherBlending) {
    for (bool blendingOn : {true, false}) {
        blending = blendingOn;
        application->drawFrame();
        const std::vector<unsigned char> board = readWindow();
        const GLint textureAfterBoard = integerState(GL_TEXTURE_BINDING_2D);

        session->openBoards();
        session->overlayAction(Action::RollDown);
        application->drawFrame();
        const std::vector<unsigned char> list = readWindow();
        expectFrameState(textureAfterBoard, blendingOn);
        EXPECT_GT(pixelsChanged(board, list), width * height / 2);

        const BoardListPage page = layoutBoardList(*session->overlays.boardMenu(), widthOf,
                                                   application->hudOverlay.text.lineHeight(), width, height);
        ASSERT_EQ(page.page.frames.size(), 1u);
        const PixelRect& frame = page.page.frames.front();
        // The frame's colour just outside the selected row's box, its inside the panel's.
        const Rgb frameColour{255, 219, 89};
        EXPECT_LT(distance(pixel(list, int(frame.left + frame.right) / 2, int(frame.top) - 1), frameColour), 3.0);
        EXPECT_GT(distance(pixel(list, int(frame.left) + 1, int(frame.top) + 1), frameColour), 100.0);
        session->overlayAction(Action::Boards);
    }
    blending = true;
}

}  // namespace
