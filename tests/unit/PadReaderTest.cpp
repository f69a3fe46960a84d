#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "input/ConnectedPads.h"
#include "input/PadReader.h"

namespace {

constexpr double frameSeconds = 1.0 / 60.0;

PadState held(std::initializer_list<PadButton> buttons) {
    PadState state;
    for (const PadButton button : buttons) state.buttons[static_cast<std::size_t>(button)] = true;
    return state;
}

PadState axes(float leftX, float leftY, float rightX = 0.0f) {
    PadState state;
    state.axes[static_cast<std::size_t>(PadAxis::LeftX)] = leftX;
    state.axes[static_cast<std::size_t>(PadAxis::LeftY)] = leftY;
    state.axes[static_cast<std::size_t>(PadAxis::RightX)] = rightX;
    return state;
}

// The game's share of each request, which for the sticks and for every
// button but A and B is the whole request.
std::vector<Action> inGame(const PadFrame& frame) {
    std::vector<Action> actions;
    for (const ActionRequest& request : frame.requests) {
        EXPECT_TRUE(request.inGame.has_value());
        if (request.inGame) actions.push_back(*request.inGame);
    }
    return actions;
}

PadFrame readOne(PadReader& reader, const PadState& state, double dt = frameSeconds) {
    PadFrame frame;
    reader.read(state, dt, frame);
    return frame;
}

// The buttons as the controls give them: asked of the game, and of an
// open overlay.
TEST(PadReader, EachButtonAsksOnceWhenItGoesDown) {
    struct ButtonCase {
        PadButton button;
        std::optional<Action> game;
        std::optional<Action> overlay;
    };
    const ButtonCase cases[] = {
        {PadButton::A, Action::Hint, Action::Choose},
        {PadButton::B, Action::Undo, Action::Quit},
        {PadButton::X, Action::Help, std::nullopt},
        {PadButton::Y, Action::Restart, std::nullopt},
        {PadButton::Back, Action::Boards, std::nullopt},
        {PadButton::Start, Action::Continue, std::nullopt},
        {PadButton::LeftBumper, Action::PreviousBoard, std::nullopt},
        {PadButton::RightBumper, Action::NextBoard, std::nullopt},
        {PadButton::DpadLeft, Action::RollLeft, std::nullopt},
        {PadButton::DpadRight, Action::RollRight, std::nullopt},
        {PadButton::DpadUp, Action::RollUp, std::nullopt},
        {PadButton::DpadDown, Action::RollDown, std::nullopt},
        {PadButton::RightStickClick, Action::CameraReset, std::nullopt},
        {PadButton::Guide, std::nullopt, std::nullopt},
        {PadButton::LeftStickClick, std::nullopt, std::nullopt},
    };
    for (const ButtonCase& button : cases) {
        const std::string name = padButtonName(button.button);
        PadReader reader;
        const PadFrame pressed = readOne(reader, held({button.button}));
        if (!button.game && !button.overlay) {
            EXPECT_TRUE(pressed.requests.empty()) << name;
            continue;
        }
        ASSERT_EQ(pressed.requests.size(), 1u) << name;
        EXPECT_EQ(pressed.requests[0].inGame, button.game) << name;
        EXPECT_EQ(pressed.requests[0].inOverlay, button.overlay) << name;
        for (int frame = 0; frame < 30; ++frame) {
            EXPECT_TRUE(readOne(reader, held({button.button})).requests.empty()) << name << " held";
        }
        EXPECT_TRUE(readOne(reader, PadState()).requests.empty()) << name << " let go";
        EXPECT_EQ(readOne(reader, held({button.button})).requests.size(), 1u) << name << " pressed again";
    }
}

TEST(PadReader, ButtonsPressedTogetherEachAskInTheButtonsOrder) {
    PadReader reader;
    EXPECT_EQ(inGame(readOne(reader, held({PadButton::Y, PadButton::B}))),
              (std::vector<Action>{Action::Undo, Action::Restart}));
    // B held while Y is pressed again: only Y asks.
    readOne(reader, held({PadButton::B}));
    EXPECT_EQ(inGame(readOne(reader, held({PadButton::Y, PadButton::B}))), std::vector<Action>{Action::Restart});
}

// The left stick, frame by frame: rolls once past half its travel, and
// again only after both axes have come back under a quarter.
TEST(PadReader, LeftStickRollsOncePerPush) {
    struct StickFrame {
        float x;
        float y;
        std::vector<Action> rolls;
    };
    struct StickCase {
        const char* name;
        std::vector<StickFrame> frames;
    };
    const std::vector<Action> none;
    const StickCase cases[] = {
        {"half way back is not back", {{0.6f, 0, {Action::RollRight}}, {0.4f, 0, none}, {0.6f, 0, none}}},
        {"under a quarter, then past half again",
         {{0.6f, 0, {Action::RollRight}}, {0.2f, 0, none}, {0.6f, 0, {Action::RollRight}}}},
        {"held past half rolls once", {{0.9f, 0, {Action::RollRight}}, {1.0f, 0, none}, {0.7f, 0, none}}},
        {"half exactly is not past it", {{0.5f, 0, none}, {-0.5f, 0.5f, none}, {0.51f, 0, {Action::RollRight}}}},
        {"each way",
         {{-0.8f, 0, {Action::RollLeft}},
          {0, 0, none},
          {0, -0.8f, {Action::RollUp}},
          {0, 0, none},
          {0, 0.8f, {Action::RollDown}}}},
        {"both axes must come back",
         {{0, -0.7f, {Action::RollUp}},
          {0.1f, -0.3f, none},
          {0.3f, 0.1f, none},
          {0.8f, 0, none},
          {0.24f, 0.24f, none},
          {0.8f, 0, {Action::RollRight}}}},
        {"a diagonal goes the way pushed furthest",
         {{0.55f, -0.7f, {Action::RollUp}},
          {0, 0, none},
          {-0.7f, 0.55f, {Action::RollLeft}},
          {0, 0, none},
          {0.3f, 0.6f, {Action::RollDown}}}},
        {"an exact diagonal goes sideways", {{-0.6f, -0.6f, {Action::RollLeft}}}},
        {"a turn from one way to another without coming back rolls once",
         {{0.8f, 0, {Action::RollRight}}, {0.6f, 0.6f, none}, {0, 0.8f, none}}},
    };
    for (const StickCase& stick : cases) {
        PadReader reader;
        for (std::size_t frame = 0; frame < stick.frames.size(); ++frame) {
            const StickFrame& at = stick.frames[frame];
            EXPECT_EQ(inGame(readOne(reader, axes(at.x, at.y))), at.rolls) << stick.name << ", frame " << frame;
        }
    }
}

// A roll from the stick reaches an overlay as the d-pad's does: the board
// list moves its selection by it.
TEST(PadReader, StickAsksWhatTheDpadAsks) {
    PadReader reader;
    const PadFrame frame = readOne(reader, axes(0, 0.9f));
    ASSERT_EQ(frame.requests.size(), 1u);
    const ActionRequest dpad = requestForPadButton(PadButton::DpadDown);
    EXPECT_EQ(frame.requests[0].inGame, dpad.inGame);
    EXPECT_EQ(frame.requests[0].inOverlay, dpad.inOverlay);
}

int turnOver(PadReader& reader, float rightX, int frames, double dt = frameSeconds) {
    int turned = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const PadFrame read = readOne(reader, axes(0, 0, rightX), dt);
        EXPECT_TRUE(read.requests.empty());
        turned += read.turnDegrees;
    }
    return turned;
}

TEST(PadReader, RightStickTurnsTheViewPastItsDeadZone) {
    {
        PadReader reader;
        EXPECT_EQ(turnOver(reader, PadReader::turnDeadZone, 600), 0) << "at the dead zone's edge";
        EXPECT_EQ(turnOver(reader, -0.15f, 600), 0) << "inside the dead zone";
    }
    struct TurnCase {
        float rightX;
        int least;
        int most;
    };
    // One second at 60 frames: full tilt turns turnRate; half way from the
    // dead zone to full tilt, half that. The part of a degree left over may
    // still be carried.
    const TurnCase cases[] = {{1.0f, 89, 90}, {-1.0f, -90, -89}, {0.6f, 44, 45}, {-0.6f, -45, -44}};
    for (const TurnCase& turn : cases) {
        PadReader reader;
        const int turned = turnOver(reader, turn.rightX, 60);
        EXPECT_GE(turned, turn.least) << turn.rightX;
        EXPECT_LE(turned, turn.most) << turn.rightX;
    }
    // Left sticks and triggers turn nothing.
    PadReader reader;
    PadState others = axes(0.3f, 0.3f);
    others.axes[static_cast<std::size_t>(PadAxis::LeftTrigger)] = 1.0f;
    others.axes[static_cast<std::size_t>(PadAxis::RightTrigger)] = 1.0f;
    others.axes[static_cast<std::size_t>(PadAxis::RightY)] = 1.0f;
    for (int frame = 0; frame < 60; ++frame) EXPECT_EQ(readOne(reader, others).turnDegrees, 0);
}

// A push just past the dead zone turns less than a degree a frame, at any
// frame rate: the parts add up from frame to frame.
TEST(PadReader, SlowTurnsAddUpAcrossFrames) {
    for (const double dt : {1.0 / 30.0, 1.0 / 60.0, 1.0 / 144.0}) {
        PadReader reader;
        // 0.28 is a tenth of the way past the dead zone: 9 degrees a second.
        const int frames = static_cast<int>(std::lround(2.0 / dt));
        const int turned = turnOver(reader, 0.28f, frames, dt);
        EXPECT_GE(turned, 17) << dt;
        EXPECT_LE(turned, 18) << dt;
    }
    // What was carried is dropped once the stick is let go: a second short
    // push turns no more than it alone would.
    PadReader reader;
    EXPECT_EQ(turnOver(reader, 1.0f, 1, 0.009), 0);
    EXPECT_EQ(turnOver(reader, 0.0f, 1), 0);
    EXPECT_EQ(turnOver(reader, 1.0f, 1, 0.009), 0);
}

PadSample pad(int slot, const PadState& state, const std::string& name = "Test pad") {
    return {slot, name, state};
}

TEST(ConnectedPads, SaysOnceWhenAPadComesOrGoes) {
    ConnectedPads pads;
    std::vector<std::string> lines;
    // The sample lists pads as the platform finds them, not by slot.
    pads.read({pad(2, PadState(), "Second"), pad(0, PadState(), "First")}, frameSeconds, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Gamepad 1 connected: First", "Gamepad 3 connected: Second"}));
    lines.clear();
    for (int frame = 0; frame < 10; ++frame) pads.read({pad(0, PadState()), pad(2, PadState())}, frameSeconds, lines);
    EXPECT_TRUE(lines.empty());
    pads.read({pad(2, PadState())}, frameSeconds, lines);
    pads.read({pad(2, PadState())}, frameSeconds, lines);
    EXPECT_EQ(lines, std::vector<std::string>{"Gamepad 1 disconnected"});
    lines.clear();
    pads.read({}, frameSeconds, lines);
    pads.read({pad(0, PadState(), "First again")}, frameSeconds, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Gamepad 3 disconnected", "Gamepad 1 connected: First again"}));
}

TEST(ConnectedPads, EveryPadAsksInSlotOrderAndTheirTurnsAdd) {
    ConnectedPads pads;
    std::vector<std::string> lines;
    PadState turningRight = held({PadButton::Y});
    turningRight.axes[static_cast<std::size_t>(PadAxis::RightX)] = 1.0f;
    const PadFrame frame =
        pads.read({pad(1, turningRight), pad(0, held({PadButton::B}))}, 2.5 / PadReader::turnRate, lines);
    EXPECT_EQ(inGame(frame), (std::vector<Action>{Action::Undo, Action::Restart}));
    EXPECT_EQ(frame.turnDegrees, 2);
}

// A pad that goes while a button is down or the stick is pushed, and comes
// back with the same one down, asks again: nothing it held before it went
// is still taken as held.
TEST(ConnectedPads, APadThatComesBackStartsAfresh) {
    ConnectedPads pads;
    std::vector<std::string> lines;
    PadState pressing = held({PadButton::A});
    pressing.axes[static_cast<std::size_t>(PadAxis::LeftX)] = -0.9f;
    EXPECT_EQ(inGame(pads.read({pad(0, pressing)}, frameSeconds, lines)),
              (std::vector<Action>{Action::Hint, Action::RollLeft}));
    EXPECT_TRUE(inGame(pads.read({pad(0, pressing)}, frameSeconds, lines)).empty());
    pads.read({}, frameSeconds, lines);
    EXPECT_EQ(inGame(pads.read({pad(0, pressing)}, frameSeconds, lines)),
              (std::vector<Action>{Action::Hint, Action::RollLeft}));
    EXPECT_EQ(lines.size(), 3u);
}

}  // namespace
