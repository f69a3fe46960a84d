/*
 * Drives keyCallback against a borrowed Token and the process's real GL context. Move keys start a
 * roll on press, while F3, F4 and F9 flip the global wireframe, nearestFiltering and blending
 * flags and their GL state on release. The flags and the context are shared by every test in the
 * run, so each toggle is released twice to give back its start.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include "app/KeyCallback.h"
#include "platform/Glfw2.h"
#include "resources/GlContext.h"
#include "tests/gl/TokenFixture.h"
#include "tests/unit/BoardArt.h"

namespace {

// The height every expected target cell has after one roll from the start.
constexpr int low = BlockGeometry::lowHeight;

// Empties the error queue, so the final glGetError check sees only errors raised by this test's
// calls.
void drainErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

// Key table, moves: each key on press starts the roll of its direction from
// the middle of a field; on release it does nothing.
TEST(KeyCallback, MoveKeysActOnPressOnly) {
    // S sits at column 2, row 2, with field on every side, so all four directions can roll.
    BorrowedToken borrowed({levelLinesFromArt({"#####", "#####", "##S##", "#####", "#####"})});
    Token* token = borrowed.token;
    struct Case {
        int key;
        CubeCell targetA;
    };
    // Each target is one step from (2, 2): A and LEFT give column 1, W and UP give row 1, so the
    // first coordinate is the column.
    const Case cases[] = {
        {GLFW_KEY_A, {1, 2, low}},     {GLFW_KEY_LEFT, {1, 2, low}}, {GLFW_KEY_D, {3, 2, low}},
        {GLFW_KEY_RIGHT, {3, 2, low}}, {GLFW_KEY_W, {2, 1, low}},    {GLFW_KEY_UP, {2, 1, low}},
        {GLFW_KEY_S, {2, 3, low}},     {GLFW_KEY_DOWN, {2, 3, low}},
    };
    for (const Case& c : cases) {
        // Placed back on the start each time, so every case rolls from the middle and not from
        // where the last one stopped.
        token->placeOnLevel(token->levels->current());
        // Release goes first, so a roll seen after it can only have come from the release.
        keyCallback(c.key, GLFW_RELEASE);
        EXPECT_FALSE(token->rolling) << "release of key " << c.key;
        keyCallback(c.key, GLFW_PRESS);
        ASSERT_TRUE(token->rolling) << "press of key " << c.key;
        EXPECT_EQ(token->targetA, c.targetA) << "key " << c.key;
        finishRoll(token);
    }
    // Keys outside the table, and F keys pressed rather than released.
    token->placeOnLevel(token->levels->current());
    // The flags as they were, to show that presses of F keys change none of them.
    const bool before[] = {wireframe, nearestFiltering, blending};
    for (int key : {GLFW_KEY_Q, GLFW_KEY_SPACE, GLFW_KEY_F2, GLFW_KEY_F3, GLFW_KEY_F4, GLFW_KEY_F9}) {
        keyCallback(key, GLFW_PRESS);
    }
    EXPECT_FALSE(token->rolling);
    EXPECT_EQ(wireframe, before[0]);
    EXPECT_EQ(nearestFiltering, before[1]);
    EXPECT_EQ(blending, before[2]);
}

// The query may write a front and a back mode, so two slots are given; only the first is checked.
GLint polygonMode() {
    GLint modes[2] = {-1, -1};
    glGetIntegerv(GL_POLYGON_MODE, modes);
    return modes[0];
}

// The toggles on the real context, in whichever profile this run has: each
// release flips its flag and the GL state, twice gives back the start, and
// none raises an OpenGL error.
TEST(KeyCallback, FunctionKeysToggleTheirGlStateOnRelease) {
    drainErrors();
    // A bound texture of the test's own, set to nearest, whose filters F4 can change and the test
    // can read back.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    const bool startWireframe = wireframe;
    const bool startNearest = nearestFiltering;
    const bool startBlending = blending;
    ASSERT_FALSE(startWireframe);
    ASSERT_TRUE(startNearest);
    ASSERT_TRUE(startBlending);
    ASSERT_TRUE(glIsEnabled(GL_BLEND));

    keyCallback(GLFW_KEY_F3, GLFW_RELEASE);
    EXPECT_TRUE(wireframe);
    EXPECT_EQ(polygonMode(), GL_LINE);
    // GL_TEXTURE_2D is no valid enable in the core profile; asking there would raise the error the
    // last check looks for.
    if (!isCoreProfile()) {
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    }
    keyCallback(GLFW_KEY_F3, GLFW_RELEASE);
    EXPECT_FALSE(wireframe);
    EXPECT_EQ(polygonMode(), GL_FILL);
    if (!isCoreProfile()) {
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    }

    GLint mag = 0;
    GLint min = 0;
    keyCallback(GLFW_KEY_F4, GLFW_RELEASE);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
    EXPECT_FALSE(nearestFiltering);
    EXPECT_EQ(mag, GL_LINEAR);
    EXPECT_EQ(min, GL_LINEAR);
    keyCallback(GLFW_KEY_F4, GLFW_RELEASE);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
    EXPECT_TRUE(nearestFiltering);
    EXPECT_EQ(mag, GL_NEAREST);
    EXPECT_EQ(min, GL_NEAREST);

    keyCallback(GLFW_KEY_F9, GLFW_RELEASE);
    EXPECT_FALSE(blending);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    keyCallback(GLFW_KEY_F9, GLFW_RELEASE);
    EXPECT_TRUE(blending);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));

    // Run after every toggle has gone twice, so an error raised anywhere along the way shows here.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &texture);
}

// The filter toggle reaches only the texture bound when the key is released.
TEST(KeyCallback, FilterToggleLeavesOtherTexturesAlone) {
    GLuint textures[2] = {0, 0};
    glGenTextures(2, textures);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    // textures[1] is set to nearest and then unbound, so the release below must leave it as it is.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    keyCallback(GLFW_KEY_F4, GLFW_RELEASE);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    GLint mag = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    EXPECT_EQ(mag, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    // A second release puts nearestFiltering back for the tests that follow.
    keyCallback(GLFW_KEY_F4, GLFW_RELEASE);
    EXPECT_TRUE(nearestFiltering);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(2, textures);
}

}  // namespace
