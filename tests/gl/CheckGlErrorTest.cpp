#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/CheckGlError.h"
#include "resources/GlContext.h"
#include "tests/gl/GlTestApplication.h"

namespace {

// checkGlError writes to stdout; gtest's capture reads it back.
std::string reportOf(const std::string& tag) {
    testing::internal::CaptureStdout();
    checkGlError(tag);
    return testing::internal::GetCapturedStdout();
}

void drainErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

TEST(CheckGlError, MessageForEachErrorCode) {
    struct Case {
        GLenum error;
        const char* message;
    };
    const Case cases[] = {
        {GL_INVALID_ENUM, "GL: enum argument out of range."},
        {GL_INVALID_VALUE, "GL: Numeric argument out of range."},
        {GL_INVALID_OPERATION, "GL: Operation illegal in current state."},
        {GL_OUT_OF_MEMORY, "GL: Not enough memory left to execute command."},
        {GL_INVALID_FRAMEBUFFER_OPERATION, "GL: Framebuffer object is not complete."},
        {GL_STACK_OVERFLOW, "GL: Unknown error."},
        {GL_STACK_UNDERFLOW, "GL: Unknown error."},
        {0x1234, "GL: Unknown error."},
    };
    for (const Case& c : cases) EXPECT_STREQ(glErrorMessage(c.error), c.message) << std::hex << c.error;
}

// Mesa keeps a single error flag (the first error until it is read), so two
// different errors cannot both be pending here; what can be shown is that a
// check reports the pending one under its tag and the next check is quiet.
TEST(CheckGlError, ReportsRealErrorsUnderTheirTag) {
    testApplication();
    drainErrors();
    EXPECT_EQ(reportOf("quiet"), "");

    glEnable(0xFFFF);
    EXPECT_EQ(reportOf("first"), "first\nGL: enum argument out of range.\n");
    EXPECT_EQ(reportOf("second"), "");

    GLuint noSuchShader = 0xFFFFFF;
    glCompileShader(noSuchShader);
    EXPECT_EQ(reportOf("third"), "third\nGL: Numeric argument out of range.\n");
}

TEST(CheckGlError, FramebufferErrorIsReported) {
    drainErrors();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);  // no attachment: incomplete
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    EXPECT_EQ(reportOf("fbo"), "fbo\nGL: Framebuffer object is not complete.\n");
}

TEST(GlContext, ProfileMatchesThePathTaken) {
    if (std::getenv("TUMBLEFORD_EXPECT_CORE")) {
        EXPECT_TRUE(isCoreProfile());
    }
    if (std::getenv("TUMBLEFORD_EXPECT_FALLBACK")) {
        EXPECT_FALSE(isCoreProfile());
    }
}

}  // namespace
