#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GridCell.h"
#include "input/TouchGestures.h"
#include "scene/ViewGeometry.h"

namespace {

// A phone held upright, in CSS pixels: the threshold is 4% of 390, 15.6.
constexpr float canvasWidth = 390.0f;
constexpr float canvasHeight = 844.0f;

struct Swipe {
    const char* name;
    int yaw;
    float dx;
    float dy;
    std::optional<Action> roll;  // none: a tap
};

// One finger down at the canvas's middle, moved by (dx, dy) and lifted.
GestureOutcome swipe(TouchGestures& gestures, float dx, float dy, int yaw) {
    const float x = canvasWidth / 2.0f;
    const float y = canvasHeight / 2.0f;
    gestures.onTouch({7, x, y, TouchPhase::Start}, canvasWidth, canvasHeight, yaw);
    gestures.onTouch({7, x + dx / 2.0f, y + dy / 2.0f, TouchPhase::Move}, canvasWidth, canvasHeight, yaw);
    EXPECT_EQ(gestures.onTouch({7, x + dx, y + dy, TouchPhase::Move}, canvasWidth, canvasHeight, yaw).turnDegrees, 0);
    return gestures.onTouch({7, x + dx, y + dy, TouchPhase::End}, canvasWidth, canvasHeight, yaw);
}

const char* nameOf(Action roll) {
    switch (roll) {
        case Action::RollLeft:
            return "left";
        case Action::RollRight:
            return "right";
        case Action::RollUp:
            return "up";
        case Action::RollDown:
            return "down";
        default:
            return "not a roll";
    }
}

// The swipes a player makes, as the table says they roll: straight ones,
// diagonals that lean to one side once the view is turned, and ones too
// short to be more than a tap.
TEST(TouchGestures, SwipesRollTheNearestBoardDirectionAndShortOnesAreTaps) {
    const std::vector<Swipe> swipes = {
        {"up", 0, 0, -120, Action::RollUp},
        {"down", 0, 0, 120, Action::RollDown},
        {"left", 0, -120, 0, Action::RollLeft},
        {"right", 0, 120, 0, Action::RollRight},
        {"up, a little right", 0, 40, -120, Action::RollUp},
        {"right, a little down", 0, 120, 50, Action::RollRight},
        // Turned by +40, the board's +x shows up and to the right, its -z up
        // and to the left.
        {"up-right, turned +40", 40, 80, -80, Action::RollRight},
        {"up-left, turned +40", 40, -80, -80, Action::RollUp},
        {"down-left, turned +40", 40, -80, 80, Action::RollLeft},
        {"down-right, turned +40", 40, 80, 80, Action::RollDown},
        {"straight up, turned +40", 40, 0, -120, Action::RollUp},
        {"up-right, turned -40", -40, 80, -80, Action::RollUp},
        {"up-left, turned -40", -40, -80, -80, Action::RollLeft},
        {"down-right, turned -40", -40, 80, 80, Action::RollRight},
        {"straight right, turned -40", -40, 120, 0, Action::RollRight},
        {"short of 4%", 0, 15, 0, std::nullopt},
        {"short diagonal, turned", 40, -10, -10, std::nullopt},
        {"just over 4%", 0, 0, 16, Action::RollDown},
    };
    for (const Swipe& s : swipes) {
        TouchGestures gestures;
        const GestureOutcome outcome = swipe(gestures, s.dx, s.dy, s.yaw);
        EXPECT_EQ(outcome.roll, s.roll) << s.name << ": " << (outcome.roll ? nameOf(*outcome.roll) : "a tap");
        EXPECT_EQ(outcome.tap.has_value(), !s.roll.has_value()) << s.name;
        EXPECT_EQ(outcome.turnDegrees, 0) << s.name;
    }
}

// The swipe that follows a board direction on the screen, as the game
// draws it (the start view turned as the camera turns it), rolls that way,
// at the yaws the view reaches and from wherever on the board the block
// stands.
TEST(TouchGestures, ASwipeAlongABoardDirectionAsDrawnRollsThatWay) {
    struct Direction {
        Action roll;
        int dx;
        int dz;
    };
    const Direction directions[] = {
        {Action::RollLeft, -1, 0}, {Action::RollRight, 1, 0}, {Action::RollUp, 0, -1}, {Action::RollDown, 0, 1}};
    const viewGeometry::PictureSize picture{390, 844};
    // The start view looks at the world's origin: the block's first cell there.
    const GridCell anchor{0, 0};
    for (const GridCell cell : {anchor, GridCell{4, -3}}) {
        for (const int yaw : {0, 15, -15, 40, -40}) {
            const glm::mat4 view =
                viewGeometry::turnedAbout(viewGeometry::viewSettledOn(anchor, cell), cell, static_cast<float>(yaw));
            const glm::vec3 here(static_cast<float>(cellPitch * cell.x), 0.0f, static_cast<float>(cellPitch * cell.z));
            const viewGeometry::ScreenPoint from = viewGeometry::project(view, here, picture);
            for (const Direction& d : directions) {
                const glm::vec3 next = here + glm::vec3(cellPitch * d.dx, 0, cellPitch * d.dz);
                const viewGeometry::ScreenPoint to = viewGeometry::project(view, next, picture);
                EXPECT_EQ(rollForSwipe(to.x - from.x, to.y - from.y, yaw), d.roll)
                    << nameOf(d.roll) << " at yaw " << yaw << " from (" << cell.x << ", " << cell.z << ")";
            }
        }
    }
}

TEST(TouchGestures, TwoFingersDraggedSidewaysTurnTheViewAndNeverRoll) {
    TouchGestures gestures;
    const auto touch = [&](int id, float x, float y, TouchPhase phase) {
        return gestures.onTouch({id, x, y, phase}, canvasWidth, canvasHeight, 0);
    };
    // The first finger starts what would be a swipe; the second makes it a drag.
    EXPECT_EQ(touch(1, 100, 400, TouchPhase::Start).turnDegrees, 0);
    EXPECT_EQ(touch(1, 100, 300, TouchPhase::Move).turnDegrees, 0);
    EXPECT_EQ(touch(2, 200, 300, TouchPhase::Start).turnDegrees, 0);
    // The midpoint moves as the mean of the two: a degree a CSS pixel.
    EXPECT_EQ(touch(1, 120, 300, TouchPhase::Move).turnDegrees, 10);
    EXPECT_EQ(touch(2, 240, 300, TouchPhase::Move).turnDegrees, 20);
    EXPECT_EQ(touch(2, 180, 310, TouchPhase::Move).turnDegrees, -30);
    // Half a degree is kept until the next half makes one.
    EXPECT_EQ(touch(1, 121, 300, TouchPhase::Move).turnDegrees, 0);
    EXPECT_EQ(touch(1, 122, 300, TouchPhase::Move).turnDegrees, 1);
    // One finger lifted ends the turn; the other lifting far from where it
    // started neither rolls nor taps.
    GestureOutcome lifted = touch(1, 122, 300, TouchPhase::End);
    EXPECT_FALSE(lifted.roll || lifted.tap);
    EXPECT_EQ(touch(2, 400, 310, TouchPhase::Move).turnDegrees, 0);
    lifted = touch(2, 400, 310, TouchPhase::End);
    EXPECT_FALSE(lifted.roll || lifted.tap);
    // With every finger up, the next one swipes again.
    EXPECT_EQ(swipe(gestures, -100, 0, 0).roll, Action::RollLeft);
}

TEST(TouchGestures, ACancelledTouchNeitherRollsNorTapsAndTapsSayWhere) {
    TouchGestures gestures;
    gestures.onTouch({3, 50, 50, TouchPhase::Start}, canvasWidth, canvasHeight, 0);
    gestures.onTouch({3, 50, 250, TouchPhase::Move}, canvasWidth, canvasHeight, 0);
    const GestureOutcome cancelled = gestures.onTouch({3, 50, 250, TouchPhase::Cancel}, canvasWidth, canvasHeight, 0);
    EXPECT_FALSE(cancelled.roll || cancelled.tap);
    // A lift of a finger never seen going down is ignored.
    const GestureOutcome stray = gestures.onTouch({9, 10, 10, TouchPhase::End}, canvasWidth, canvasHeight, 0);
    EXPECT_FALSE(stray.roll || stray.tap);

    gestures.onTouch({4, 60, 700, TouchPhase::Start}, canvasWidth, canvasHeight, 0);
    const GestureOutcome tap = gestures.onTouch({4, 63, 704, TouchPhase::End}, canvasWidth, canvasHeight, 0);
    ASSERT_TRUE(tap.tap.has_value());
    EXPECT_EQ(tap.tap->x, 63.0f);
    EXPECT_EQ(tap.tap->y, 704.0f);
}

}  // namespace
