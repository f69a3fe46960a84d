#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "app/Application.h"
#include "app/GameSession.h"
#include "board/LevelList.h"
#include "hud/HudLayout.h"
#include "hud/HudOverlay.h"
#include "scene/ViewGeometry.h"
#include "tests/gl/GlTestApplication.h"

namespace {

std::vector<unsigned char> drawAndRead(Application& application) {
    application.drawFrame();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(Application::windowWidth) * Application::windowHeight *
                                      3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Application::windowWidth, Application::windowHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// The smallest window box (y down) holding every pixel where two pictures
// differ; empty (right < left) when they are the same.
struct Changed {
    int left = Application::windowWidth, top = Application::windowHeight, right = -1, bottom = -1;
    bool any() const { return right >= left; }
};

Changed changedBetween(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    Changed box;
    for (std::size_t at = 0; at + 2 < a.size(); at += 3) {
        if (a[at] == b[at] && a[at + 1] == b[at + 1] && a[at + 2] == b[at + 2]) continue;
        const int pixel = static_cast<int>(at / 3);
        const int x = pixel % Application::windowWidth;
        const int y = Application::windowHeight - 1 - pixel / Application::windowWidth;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    return box;
}

// What the display draws follows its state in the very frame the state
// changes, though the overlay keeps its laid-out lines from frame to frame.
TEST(HudOverlay, DrawsAChangeInTheFrameItHappens) {
    Application& application = testApplication();
    HudState& hud = application.session->hud;
    ASSERT_TRUE(application.hudOverlay.text.loaded());
    ASSERT_TRUE(hud.visible);
    hud.setSoundMuted(false);

    // A card as a goal leaves it, then the first roll, which takes it away.
    TokenEvent event;
    event.board = application.levels->index;
    event.type = TokenEventType::GoalReached;
    event.moves = 3;
    hud.onTokenEvent(event);
    event.type = TokenEventType::BoardEntered;
    event.moves = 0;
    hud.onTokenEvent(event);
    const std::vector<unsigned char> withCard = drawAndRead(application);
    event.type = TokenEventType::RollStarted;
    hud.onTokenEvent(event);
    const std::vector<unsigned char> before = drawAndRead(application);
    const Changed card = changedBetween(before, withCard);
    ASSERT_TRUE(card.any()) << "no card drawn, or it stayed after a roll started";
    EXPECT_LT(card.bottom, Application::windowHeight / 4) << "the card keeps to the top";
    EXPECT_LT(card.left, Application::windowWidth / 2);
    EXPECT_GT(card.right, Application::windowWidth / 2);

    hud.setSoundMuted(true);
    const Changed muted = changedBetween(before, drawAndRead(application));
    ASSERT_TRUE(muted.any()) << "Sound off (M) not drawn in the frame it was set";
    EXPECT_LT(muted.right, Application::windowWidth / 2) << "only the status column changes";
    EXPECT_GT(muted.top, static_cast<int>(hudEdgeMargin + 3 * application.hudOverlay.text.lineHeight()))
        << "below the fourth status line";
    hud.setSoundMuted(false);
    EXPECT_FALSE(changedBetween(before, drawAndRead(application)).any()) << "Sound off (M) left after unmuting";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A picture of any size drawn off screen, whatever the window's size: a
// colour renderbuffer in a framebuffer, bound while it lives.
class OffscreenPicture {
public:
    explicit OffscreenPicture(viewGeometry::PictureSize size) : picture(size) {
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, picture.width, picture.height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    ~OffscreenPicture() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &colour);
    }
    OffscreenPicture(const OffscreenPicture&) = delete;
    OffscreenPicture& operator=(const OffscreenPicture&) = delete;

    // Bottom row first, as GL reads it.
    std::vector<unsigned char> read() const {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(picture.width) * picture.height * 3);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, picture.width, picture.height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    const viewGeometry::PictureSize picture;
    bool complete = false;

private:
    GLuint colour = 0;
    GLuint framebuffer = 0;
};

// The rows, from the top, of the ink in a picture's left half: the status
// column, on a black picture with no other text there.
struct InkRows {
    int top = -1;
    int bottom = -1;
};

InkRows statusColumnInk(const std::vector<unsigned char>& pixels, viewGeometry::PictureSize picture) {
    InkRows ink;
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(picture.height - 1 - y) * picture.width * 3;
        bool lit = false;
        for (int x = 0; x < picture.width / 2 && !lit; ++x) lit = pixels[row + x * 3] > 128;
        if (!lit) continue;
        if (ink.top < 0) ink.top = y;
        ink.bottom = y;
    }
    return ink;
}

// The display's text takes the same share of the picture's height in a
// small window and on a large screen as in the design's 768 lines, drawn
// from the font baked nearest the size wanted; so do its margins.
TEST(HudOverlay, TextKeepsItsShareOfThePicturesHeightAtEverySize) {
    HudOverlay overlay;
    overlay.load();
    ASSERT_TRUE(overlay.text.loaded());
    HudState state([](std::size_t) {
        BoardFacts facts;
        facts.count = 16;
        facts.par = 12;
        return facts;
    });
    state.start(0, 0);
    std::array<GLfloat, 4> clearColour{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour.data());
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);

    struct Measured {
        float textShare;  // the four status lines' ink, of the picture's height
        float marginShare;
        float pixelHeight;
    };
    const auto measure = [&](viewGeometry::PictureSize picture) {
        const OffscreenPicture target(picture);
        EXPECT_TRUE(target.complete) << picture.width << "x" << picture.height;
        glClear(GL_COLOR_BUFFER_BIT);
        overlay.draw(state, picture, true, false);
        const InkRows ink = statusColumnInk(target.read(), picture);
        EXPECT_GE(ink.top, 0) << "no status lines drawn at " << picture.width << "x" << picture.height;
        const float height = static_cast<float>(picture.height);
        return Measured{static_cast<float>(ink.bottom - ink.top + 1) / height, static_cast<float>(ink.top) / height,
                        overlay.text.pixelHeight()};
    };

    const Measured design = measure({viewGeometry::windowWidth, viewGeometry::windowHeight});
    EXPECT_EQ(design.pixelHeight, 22.0f);
    for (const viewGeometry::PictureSize picture :
         {viewGeometry::PictureSize{800, 600}, viewGeometry::PictureSize{2560, 1440}}) {
        SCOPED_TRACE(testing::Message() << picture.width << "x" << picture.height);
        const Measured scaled = measure(picture);
        EXPECT_NE(scaled.pixelHeight, design.pixelHeight) << "drawn from another size's atlas";
        EXPECT_NEAR(scaled.textShare / design.textShare, 1.0f, 0.1f);
        // The margin is a few pixels: one pixel of rounding is a lot of it.
        EXPECT_NEAR(scaled.marginShare / design.marginShare, 1.0f, 0.2f);
    }
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
