#include <gtest/gtest.h>

#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "app/Application.h"
#include "app/GameSession.h"
#include "board/LevelList.h"
#include "board/Solver.h"
#include "board/Token.h"
#include "scene/Camera.h"
#include "scene/ViewGeometry.h"
#include "tests/gl/GlTestApplication.h"

namespace {

// The game's own camera and token, put back as they were after each test.
class CameraTest : public testing::Test {
protected:
    void SetUp() override {
        camera = testApplication().camera;
        token = testApplication().token;
        ASSERT_FALSE(token->rolling);
        savedView = camera->view;
        savedYaw = camera->yaw;
        savedCube = token->cubeA;
        ASSERT_FALSE(camera->gliding);
    }
    void TearDown() override {
        token->cubeA = savedCube;
        camera->followedX = savedCube.x;
        camera->followedZ = savedCube.z;
        camera->gliding = false;
        camera->view = savedView;
        camera->yaw = savedYaw;
        camera->turnBackRemaining = 0.0;
    }

    // Where a world point lands in view space.
    glm::vec3 seen(glm::vec3 world) const { return glm::vec3(camera->view * glm::vec4(world, 1.0f)); }
    glm::vec3 cellCentre(int x, int z) const {
        return glm::vec3(static_cast<float>(cellPitch * x), 0.0f, static_cast<float>(cellPitch * z));
    }

    Camera* camera = nullptr;
    Token* token = nullptr;
    glm::mat4 savedView{1.0f};
    int savedYaw = 0;
    CubeCell savedCube;
};

void expectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, HorizontalDragTurnsByOneDegreePerPixelWithinTheClamp) {
    struct Step {
        int mouseX;
        int expectedTurn;
        int expectedYaw;
    };
    // From yaw 0: 100 px right turns 40, 100 px back turns -80, further left
    // turns nothing, 30 px right turns 30.
    const Step steps[] = {{100, 40, 40}, {0, -80, -40}, {-10, 0, -40}, {20, 30, -10}};
    camera->yaw = 0;
    camera->turnWithMouse(0, 0, false);
    const glm::vec3 pivot = cellCentre(camera->followedX, camera->followedZ);
    for (const Step& step : steps) {
        const glm::mat4 before = camera->view;
        camera->turnWithMouse(step.mouseX, 0, true);
        const glm::mat4 expected = glm::translate(
            glm::rotate(glm::translate(before, pivot), glm::radians(float(step.expectedTurn)), glm::vec3(0, 1, 0)),
            -pivot);
        EXPECT_EQ(camera->yaw, step.expectedYaw) << "mouse at " << step.mouseX;
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                EXPECT_NEAR(camera->view[column][row], expected[column][row], 1e-4f) << "mouse at " << step.mouseX;
            }
        }
        // The followed cell stays where it was on the screen.
        expectNear(seen(pivot), glm::vec3(before * glm::vec4(pivot, 1.0f)));
    }
}

TEST_F(CameraTest, OnlyMotionWithTheButtonHeldTurns) {
    camera->turnWithMouse(0, 0, false);
    const glm::mat4 start = camera->view;
    camera->turnWithMouse(0, 300, true);     // vertical drag
    camera->turnWithMouse(250, -40, false);  // motion without the button
    camera->turnWithMouse(250, -40, true);   // button goes down: no jump
    EXPECT_EQ(camera->view, start);
    EXPECT_EQ(camera->yaw, savedYaw);
    camera->turnWithMouse(260, -40, true);
    EXPECT_NE(camera->view, start);
}

TEST_F(CameraTest, GlideKeepsCubeAWhereItWasOnTheScreen) {
    for (int cells : {1, 2}) {
        const CubeCell from = token->cubeA;
        const glm::vec3 before = seen(cellCentre(from.x, from.z));
        token->cubeA.x += cells;
        // Frames of uneven length; the last runs past the glide's 0.2 s and is cut.
        for (double dt : {0.05, 0.12, 0.1}) camera->glideAfterToken(dt);
        EXPECT_TRUE(camera->gliding);
        expectNear(seen(cellCentre(token->cubeA.x, token->cubeA.z)), before);
        // The view moved by the cube's world distance: 4 units a cell.
        expectNear(seen(cellCentre(from.x, from.z)) - before, glm::vec3(-4.0f * cells, 0.0f, 0.0f));
        camera->glideAfterToken(0.01);
        EXPECT_FALSE(camera->gliding);
    }
}

TEST_F(CameraTest, OneLongFrameCompletesAGlideThatStaysFlaggedUntilTheNextUpdate) {
    const glm::vec3 before = seen(cellCentre(token->cubeA.x, token->cubeA.z));
    token->cubeA.z += 1;
    camera->glideAfterToken(0.5);
    expectNear(seen(cellCentre(token->cubeA.x, token->cubeA.z)), before);
    EXPECT_TRUE(camera->gliding);
    EXPECT_EQ(camera->glideRemaining, 0.0);
    const glm::mat4 settled = camera->view;
    camera->glideAfterToken(0.5);
    EXPECT_FALSE(camera->gliding);
    EXPECT_EQ(camera->view, settled);
}

// Drag turns, then the reset, with rolls before the turn or during the
// glide back: once both glides are over the view is the unturned view on
// the cell the block stands on.
TEST_F(CameraTest, ResetGlidesBackToTheUnturnedViewWhileFollowingRolls) {
    struct ResetCase {
        const char* name;
        int cellsBeforeTurn;
        int dragPixels;
        int cellsDuringReset;
    };
    const ResetCase cases[] = {
        {"turned by 40 on the anchor", 0, 100, 0},
        {"turned by -25 after a roll", 2, -25, 0},
        {"a roll during the glide back", 0, 40, 1},
        {"rolls before and during", -3, 60, 2},
    };
    const glm::mat4 untouched = viewGeometry::viewSettledOn(viewGeometry::startViewCell, {savedCube.x, savedCube.z});
    const auto settleGlides = [this] {
        for (int frame = 0; frame < 10; ++frame) {
            camera->glideAfterToken(0.05);
            camera->glideBackFromTurn(0.05);
        }
    };
    for (const ResetCase& c : cases) {
        token->cubeA = savedCube;
        camera->followedX = savedCube.x;
        camera->followedZ = savedCube.z;
        camera->view = untouched;
        camera->yaw = 0;
        token->cubeA.x += c.cellsBeforeTurn;
        settleGlides();
        camera->turnWithMouse(0, 0, false);
        camera->turnWithMouse(c.dragPixels, 0, true);
        ASSERT_NE(camera->yaw, 0) << c.name;

        camera->resetView();
        token->cubeA.z += c.cellsDuringReset;
        camera->glideAfterToken(0.05);
        camera->glideBackFromTurn(0.05);
        // Part way back the mouse does not turn the view.
        const glm::mat4 partWay = camera->view;
        camera->turnWithMouse(c.dragPixels + 30, 0, true);
        EXPECT_EQ(camera->view, partWay) << c.name;
        settleGlides();

        const glm::mat4 expected =
            viewGeometry::viewSettledOn(viewGeometry::startViewCell, {token->cubeA.x, token->cubeA.z});
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                EXPECT_NEAR(camera->view[column][row], expected[column][row], 1e-4f) << c.name;
            }
        }
    }
}

// Plays frames until the roll and every glide of the camera are over.
void settle(Application& application) {
    for (int frame = 0; frame < 100; ++frame) {
        application.advance(0.05);
        if (!application.token->rolling && !application.camera->gliding &&
            application.camera->turnBackRemaining <= 0.0) {
            return;
        }
    }
}

void expectViewSettledOnTheBlock(const Application& application, const std::string& name) {
    const Camera& camera = *application.camera;
    const CubeCell& cube = application.token->cubeA;
    const glm::mat4 expected = viewGeometry::viewSettledOn(viewGeometry::startViewCell, {cube.x, cube.z});
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_NEAR(camera.view[column][row], expected[column][row], 1e-4f) << name;
        }
    }
}

// A board the player picks is framed unturned; a board reached through the
// goal keeps the turn, as designed.
TEST(CameraReset, PickingABoardTurnsTheViewBackAndTheGoalDoesNot) {
    Application& application = testApplication();
    Token* token = application.token;
    Camera* camera = application.camera;
    const auto turn = [camera](int degrees) {
        camera->turnWithMouse(0, 0, false);
        camera->turnWithMouse(degrees, 0, true);
        camera->turnWithMouse(degrees, 0, false);
    };
    const glm::mat4 savedView = camera->view;
    // Board 2 reached, then back on board 1, turned.
    token->enterBoard(1);
    token->enterBoard(0);
    settle(application);
    turn(30);
    ASSERT_EQ(camera->yaw, 30);

    application.session->nextBoard();
    ASSERT_EQ(application.levels->index, 1u);
    settle(application);
    EXPECT_EQ(camera->yaw, 0);
    expectViewSettledOnTheBlock(application, "after Page Down");

    turn(-20);
    const Solution solution = solveLevel(token->board());
    ASSERT_TRUE(solution.solvable);
    for (char letter : solution.path) {
        token->move(*directionFromLetter(letter));
        settle(application);
    }
    ASSERT_EQ(application.levels->index, 2u);
    EXPECT_EQ(camera->yaw, -20) << "through the goal";

    application.session->previousBoard();
    settle(application);
    EXPECT_EQ(camera->yaw, 0);
    expectViewSettledOnTheBlock(application, "after Page Up");
    token->enterBoard(0);
    settle(application);
    camera->view = savedView;
    // The completion's message goes before the next test looks at the window.
    application.advance(HudState::messageSeconds + 0.1);
}

TEST_F(CameraTest, StartsLookingDownAtTheWorldOriginFromAbove) {
    // The projection and the start view as constructed: the origin lies on
    // the line of sight, 40 up and 40 back from the eye.
    const glm::mat4 start = glm::translate(glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), glm::vec3(1, 0, 0)),
                                           glm::vec3(0, -40, 0 - 40));
    const glm::vec3 origin = glm::vec3(start * glm::vec4(0, 0, 0, 1));
    EXPECT_NEAR(origin.x, 0.0f, 1e-4f);
    EXPECT_NEAR(origin.y, 0.0f, 1e-3f);
    EXPECT_NEAR(origin.z, -40.0f * std::sqrt(2.0f), 1e-3f);
    const glm::vec4 clip = camera->projection * glm::vec4(origin, 1.0f);
    EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-5f);
    EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-5f);
}

}  // namespace
