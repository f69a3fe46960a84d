#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/Application.h"
#include "app/GameSession.h"
#include "board/LevelList.h"
#include "hud/HudLayout.h"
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

}  // namespace
