/*
 * Checks the process-wide ResourceManager singleton against a live GL context. Shader programs are
 * built from shader/<name>.vert and shader/<name>.frag under the working directory, report their
 * compile and link results on stdout, and are cached by name even when the files are broken or
 * absent. Textures come from TGA files, always end up with the bottom row as row 0, and are cached
 * per path string as written. SetUp drains stale GL errors so that TearDown's no-error check sees
 * only this test's calls, and WorkingDirectory moves into the temporary directory so relative
 * shader paths resolve there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/ResourceManager.h"
#include "tests/gl/GlTestApplication.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkingDirectory.h"

namespace {

// A GLSL 1.30 pair that compiles and links; brokenVertex reads an undeclared identifier, so the
// driver's compile log has a name to look for.
const char* goodVertex =
    "#version 130\nuniform mat4 model;\nin vec4 vertex;\nvoid main() { gl_Position = model * vertex; }\n";
const char* goodFragment = "#version 130\nout vec4 color;\nvoid main() { color = vec4(1.0); }\n";
const char* brokenVertex = "#version 130\nvoid main() { gl_Position = undeclaredThing; }\n";

class ResourceManagerTest : public testing::Test {
protected:
    void SetUp() override {
        testApplication();
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    // Any GL error raised by the test's own calls fails it here, since SetUp emptied the error
    // queue.
    void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }

    // Each test uses names of its own: the cache lives as long as the process.
    std::string uniqueName(const std::string& stem) { return stem + "_" + std::to_string(++counter); }

    TempDir files;
    // Shared by every test of the fixture, so the suffixes _1, _2, ... never repeat within one run
    // and no test finds another's cached program.
    static inline int counter = 0;
};

// Returns all the action printed to stdout, so tests can compare the manager's messages exactly,
// including that a cached lookup prints nothing.
std::string capture(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

TEST_F(ResourceManagerTest, GoodProgramReportsThreeMessagesOnceAndIsShared) {
    const std::string name = uniqueName("good");
    files.write("shader/" + name + ".vert", goodVertex);
    files.write("shader/" + name + ".frag", goodFragment);
    WorkingDirectory inFiles(files.path());

    GLuint first = 0;
    GLuint second = 0;
    const std::string output = capture([&] {
        first = ResourceManager::instance().program(name);
        second = ResourceManager::instance().program(name);
    });
    // One report per shader, then the link report and a blank line; the second call adds nothing
    // because it is served from the cache.
    EXPECT_EQ(output,
              "Vertex-shader loaded and compiled successfully.\n"
              "Fragment-shader loaded and compiled successfully.\n"
              "Shader-program linked successfully.\n\n");
    EXPECT_NE(first, 0u);
    EXPECT_EQ(first, second);
    GLint linked = 0;
    glGetProgramiv(first, GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
}

TEST_F(ResourceManagerTest, CompileFailureReportsTheLogAndStillLinksAndCaches) {
    const std::string name = uniqueName("broken");
    files.write("shader/" + name + ".vert", brokenVertex);
    files.write("shader/" + name + ".frag", goodFragment);
    WorkingDirectory inFiles(files.path());

    GLuint id = 0;
    const std::string output = capture([&] { id = ResourceManager::instance().program(name); });
    const std::string heading = "Vertex-shader compile error:\n\n";
    // rfind with position 0 only matches at the start, so the output must begin with the vertex
    // heading.
    ASSERT_EQ(output.rfind(heading, 0), 0u) << output;
    const auto fragmentAt = output.find("Fragment-shader loaded and compiled successfully.\n");
    const auto linkAt = output.find("Shader-program link error:\n\n");
    ASSERT_NE(fragmentAt, std::string::npos) << output;
    ASSERT_NE(linkAt, std::string::npos) << output;
    EXPECT_LT(fragmentAt, linkAt);
    // The driver's log names the offending identifier between heading and fragment report.
    EXPECT_NE(output.substr(heading.size(), fragmentAt - heading.size()).find("undeclaredThing"), std::string::npos)
        << output;
    EXPECT_NE(id, 0u);
    // The failed build is cached as well: asking again returns the same id and prints nothing.
    EXPECT_EQ(capture([&] { EXPECT_EQ(ResourceManager::instance().program(name), id); }), "");
}

TEST_F(ResourceManagerTest, NameWithoutFilesStillYieldsAProgram) {
    WorkingDirectory inFiles(files.path());
    GLuint id = 0;
    const std::string output = capture([&] { id = ResourceManager::instance().program(uniqueName("absent")); });
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(glIsProgram(id));
    // With neither file present, no compile report is checked, only that linking fails while a
    // program object still exists.
    EXPECT_NE(output.find("Shader-program link error:\n\n"), std::string::npos) << output;
}

// A 2 x 2 true-colour TGA: bottom row red, green; top row blue, white.
// descriptor bit 5 says whether the file stores the top row first.
std::string twoByTwoTga(bool topRowFirst) {
    // TGA header: byte 2 = 2 is uncompressed true-colour, bytes 12 and 14 are the low bytes of
    // width and height (2 each), byte 16 is 24 bits per pixel, and byte 17 holds the descriptor.
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = 2;
    bytes[14] = 2;
    bytes[16] = 24;
    bytes[17] = topRowFirst ? 0x20 : 0x00;
    // TGA stores pixels as blue, green, red, so "\x00\x00\xff" is red.
    const std::string red("\x00\x00\xff", 3), green("\x00\xff\x00", 3), blue("\xff\x00\x00", 3),
        white("\xff\xff\xff", 3);
    const std::string bottom = red + green;
    const std::string top = blue + white;
    return bytes + (topRowFirst ? top + bottom : bottom + top);
}

std::vector<unsigned char> readBackRgba(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    std::vector<unsigned char> pixels(2 * 2 * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

TEST_F(ResourceManagerTest, TexturesHaveTheLowerLeftOriginWhateverTheFileOrder) {
    const std::string bottomFirst = files.write("bottom.tga", twoByTwoTga(false));
    const std::string topFirst = files.write("top.tga", twoByTwoTga(true));
    // Read back as RGBA, the 24-bit source gains alpha 255; the bytes are red, green, then blue,
    // white.
    const std::vector<unsigned char> expected = {255, 0, 0,   255, 0,   255, 0,   255,  // row 0: the bottom
                                                 0,   0, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(readBackRgba(ResourceManager::instance().texture(bottomFirst)), expected);
    EXPECT_EQ(readBackRgba(ResourceManager::instance().texture(topFirst)), expected);
}

TEST_F(ResourceManagerTest, TextureIsSharedPerSpellingAndLeftBoundWithRepeatAndLinear) {
    files.write("textures/a.tga", twoByTwoTga(false));
    WorkingDirectory inFiles(files.path());
    ResourceManager& manager = ResourceManager::instance();

    // texture() leaves the new texture bound, so the queries below read its parameters.
    const GLuint tex = manager.texture("textures/a.tga");
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), tex);
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
    EXPECT_EQ(value, GL_REPEAT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &value);
    EXPECT_EQ(value, GL_REPEAT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
    EXPECT_EQ(value, GL_LINEAR);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
    EXPECT_EQ(value, GL_LINEAR);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &value);
    EXPECT_EQ(value, 2);
    // Level 1 reporting width 0 shows that only the base level exists.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &value);
    EXPECT_EQ(value, 0) << "no mipmap level is uploaded";

    EXPECT_EQ(manager.texture("textures/a.tga"), tex);
    // The doubled slash names the same file under a different key, so it gets its own texture with
    // identical contents.
    const GLuint otherSpelling = manager.texture("textures//a.tga");
    EXPECT_NE(otherSpelling, tex);
    EXPECT_EQ(readBackRgba(otherSpelling), readBackRgba(tex));
}

TEST_F(ResourceManagerTest, BadTextureFilesGiveATextureWithoutAnImageSilently) {
    std::string truncated = twoByTwoTga(false);
    // Dropping 4 bytes leaves 8 of the 12 pixel bytes a 2 x 2 image at 24 bits needs.
    truncated.resize(truncated.size() - 4);
    std::string hugeClaim(18, '\0');
    hugeClaim[2] = 2;
    hugeClaim[13] = 0x40;  // 16384 wide
    hugeClaim[15] = 0x40;  // 16384 high
    // Header only, with no pixel data after it.
    hugeClaim[16] = 32;
    const std::vector<std::string> paths = {
        files.file("missing.tga"),
        files.write("truncated.tga", truncated),
        files.write("huge.tga", hugeClaim),
        files.write("garbage.tga", std::string(300, '\x5a')),
    };
    for (const std::string& path : paths) {
        GLuint tex = 0;
        EXPECT_EQ(capture([&] { tex = ResourceManager::instance().texture(path); }), "") << path;
        EXPECT_NE(tex, 0u) << path;
        GLint width = -1;
        // The texture just returned is still bound, so width 0 at level 0 means no image was
        // uploaded.
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        EXPECT_EQ(width, 0) << path;
        // The failing path is cached too, and returns the same name again.
        EXPECT_EQ(ResourceManager::instance().texture(path), tex) << path;
    }
}

}  // namespace
