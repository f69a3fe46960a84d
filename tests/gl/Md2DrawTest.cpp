// MD2 models on the real context: the load's texture and matrix, and both
// draws read back from the framebuffer.

#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "md2/Md2Model.h"
#include "resources/ResourceManager.h"
#include "tests/gl/GlTestApplication.h"
#include "tests/md2-fixtures/Md2Fixture.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int windowWidth = 1024;
constexpr int windowHeight = 768;
constexpr int skinSide = 8;

// An uncompressed 24-bit TGA, bottom row first: the upper half (as seen)
// red, the lower half blue.
std::string halfRedHalfBlueTga() {
    std::string tga(18, '\0');
    tga[2] = 2;  // true colour
    tga[12] = skinSide;
    tga[14] = skinSide;
    tga[16] = 24;
    for (int row = 0; row < skinSide; ++row) {
        const bool upper = row >= skinSide / 2;
        const std::string bgr = upper ? std::string("\0\0\xff", 3) : std::string("\xff\0\0", 3);
        for (int column = 0; column < skinSide; ++column) tga += bgr;
    }
    return tga;
}

// Two squares that, at a load scale of 0.5 and with identity view and
// projection, land in the upper half of the screen: the left one at x from
// -0.8 to -0.2, the right one at 0.2 to 0.8, both at y from 0.2 to 0.8 and
// z 0. A packed byte b decodes to 0.02 b - 2 and is drawn at 0.01 b - 1;
// y is drawn negated. The left square samples the skin's row t = 2 (upper,
// red), the right one t = 6 (lower, blue). Corners run counter-clockwise as
// drawn, so the culling of back faces keeps them.
Md2Fixture twoSquares() {
    Md2Fixture fixture;
    fixture.skinWidth = skinSide;
    fixture.skinHeight = skinSide;
    fixture.numVertices = 8;
    fixture.texCoords = {{4, 2}, {4, 6}};
    fixture.triangles = {
        {{0, 1, 2}, {0, 0, 0}},
        {{0, 2, 3}, {0, 0, 0}},
        {{4, 5, 6}, {1, 1, 1}},
        {{4, 6, 7}, {1, 1, 1}},
    };
    Md2FixtureFrame frame;
    frame.name = "still";
    for (float& s : frame.scale) s = 0.02f;
    for (float& t : frame.translate) t = -2.0f;
    frame.vertices = {
        {20, 80, 100, 5},  {80, 80, 100, 5},  {80, 20, 100, 5},  {20, 20, 100, 5},
        {120, 80, 100, 5}, {180, 80, 100, 5}, {180, 20, 100, 5}, {120, 20, 100, 5},
    };
    fixture.frames = {frame};
    return fixture;
}

// One square, centred on the origin and 1 across as drawn, facing +z, with
// the given normals on its left and right edges (indices into the format's
// table). Equal normals make it flat; normals leaning apart make it a bent
// strip, whose normal the draw interpolates across it.
Md2Fixture squareWithNormals(std::uint8_t leftNormal, std::uint8_t rightNormal) {
    Md2Fixture fixture;
    fixture.skinWidth = skinSide;
    fixture.skinHeight = skinSide;
    fixture.numVertices = 4;
    fixture.texCoords = {{4, 2}};
    fixture.triangles = {{{0, 1, 2}, {0, 0, 0}}, {{0, 2, 3}, {0, 0, 0}}};
    Md2FixtureFrame frame;
    frame.name = "still";
    for (float& s : frame.scale) s = 0.02f;
    for (float& t : frame.translate) t = -2.0f;
    frame.vertices = {{50, 150, 100, leftNormal},
                      {150, 150, 100, rightNormal},
                      {150, 50, 100, rightNormal},
                      {50, 50, 100, leftNormal}};
    fixture.frames = {frame};
    return fixture;
}
// Entries of the table: straight along +z, and leaning 17 degrees to -x and +x.
constexpr std::uint8_t normalAlongZ = 5;
constexpr std::uint8_t normalLeaningLeft = 2;
constexpr std::uint8_t normalLeaningRight = 12;

constexpr float loadScale = 0.5f;

struct Pixel {
    int r, g, b;
};

// Window coordinates of a point given in normalised device coordinates.
Pixel colourAt(float x, float y) {
    std::uint8_t rgba[4] = {};
    glReadPixels(static_cast<int>((x + 1) / 2 * windowWidth), static_cast<int>((y + 1) / 2 * windowHeight), 1, 1,
                 GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

float depthAt(float x, float y) {
    float depth = -1;
    glReadPixels(static_cast<int>((x + 1) / 2 * windowWidth), static_cast<int>((y + 1) / 2 * windowHeight), 1, 1,
                 GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
}

bool near(Pixel p, Pixel q) {
    return std::abs(p.r - q.r) <= 2 && std::abs(p.g - q.g) <= 2 && std::abs(p.b - q.b) <= 2;
}

void setUniform(GLuint program, const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, glm::value_ptr(m));
}

// A shadow texture matrix that maps every point in front of the map's
// depth: fully lit.
glm::mat4 alwaysLit() {
    glm::mat4 matrix(0.0f);
    matrix[3] = glm::vec4(0.5f, 0.5f, -1.0f, 1.0f);
    return matrix;
}

// The toon program made current, fully lit, with the light straight in
// front at z = 10, no direct light, and the given ambient and highlight
// colours (grey levels).
GLuint useToonShader(const glm::mat4& view, const glm::mat4& perspective, float ambient, float specular) {
    const GLuint program = ResourceManager::instance().program("toon_shader");
    glUseProgram(program);
    setUniform(program, "view", view);
    setUniform(program, "perspective", perspective);
    setUniform(program, "tex_mat", alwaysLit());
    glUniform3f(glGetUniformLocation(program, "light_position"), 0.0f, 0.0f, 10.0f);
    glUniform4f(glGetUniformLocation(program, "ambient_color"), ambient, ambient, ambient, 1.0f);
    glUniform4f(glGetUniformLocation(program, "light_color"), 0.0f, 0.0f, 0.0f, 1.0f);
    glUniform4f(glGetUniformLocation(program, "specular_color"), specular, specular, specular, 1.0f);
    glActiveTexture(GL_TEXTURE0);
    return program;
}

void drainErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

class Md2Draw : public testing::Test {
protected:
    void SetUp() override {
        testApplication();
        drainErrors();
        texturePath = dir.write("skin.tga", halfRedHalfBlueTga());
        modelPath = dir.write("squares.md2", twoSquares().bytes());
        ASSERT_EQ(
            model.load(modelPath.c_str(), texturePath.c_str(), glm::vec3(0, 1, 0), 0.0f, glm::vec3(0.0f), loadScale),
            0);
        glViewport(0, 0, windowWidth, windowHeight);
        glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override {
        model.release();
        glUseProgram(0);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    }

    TempDir dir;
    std::string texturePath;
    std::string modelPath;
    Md2Model model;
};

const Pixel red{255, 0, 0};
const Pixel blue{0, 0, 255};
const Pixel clearGreen{0, 255, 0};

TEST_F(Md2Draw, ToonShaderPutsTheSkinOnTheExpectedPixels) {
    // Ambient white alone: the fragment is the texel.
    const GLuint program = useToonShader(glm::mat4(1.0f), glm::mat4(1.0f), 1.0f, 0.0f);

    model.draw(program);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    EXPECT_TRUE(near(colourAt(-0.5f, 0.5f), red));
    EXPECT_TRUE(near(colourAt(0.5f, 0.5f), blue));
    // Below (where an unnegated y would land), between and beside: untouched.
    EXPECT_TRUE(near(colourAt(-0.5f, -0.5f), clearGreen));
    EXPECT_TRUE(near(colourAt(0.5f, -0.5f), clearGreen));
    EXPECT_TRUE(near(colourAt(0.0f, 0.5f), clearGreen));
    EXPECT_TRUE(near(colourAt(-0.9f, 0.5f), clearGreen));

    // The model matrix reaches the shader: moved down by 1, the squares
    // cover the lower half instead.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    model.setModelMatrix(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -1.0f, 0.0f)));
    model.draw(program);
    EXPECT_TRUE(near(colourAt(-0.5f, -0.5f), red));
    EXPECT_TRUE(near(colourAt(-0.5f, 0.5f), clearGreen));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The hard highlight is the light's mirror image: a glint on a bent
// surface, but on a flat one a disc as wide as the light's distance allows,
// which the board would show as an object of its own. Light and eye sit
// straight in front of each square's centre, where both squares' normals
// point at them.
TEST_F(Md2Draw, ToonHighlightShinesOnBentSurfacesOnly) {
    // The red skin under ambient light alone: any green is the highlight's.
    const GLuint program = useToonShader(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, -10.0f)),
                                         glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, 1.0f, 20.0f), 0.25f, 1.0f);

    struct Case {
        const char* name;
        std::uint8_t left, right;
        bool shines;
    };
    const Case cases[] = {
        {"flat", normalAlongZ, normalAlongZ, false},
        {"bent", normalLeaningLeft, normalLeaningRight, true},
    };
    for (const Case& square : cases) {
        SCOPED_TRACE(square.name);
        const std::string path =
            dir.write(std::string(square.name) + ".md2", squareWithNormals(square.left, square.right).bytes());
        Md2Model squareModel;
        ASSERT_EQ(
            squareModel.load(path.c_str(), texturePath.c_str(), glm::vec3(0, 1, 0), 0.0f, glm::vec3(0.0f), loadScale),
            0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        squareModel.draw(program);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const Pixel centre = colourAt(0.0f, 0.0f);
        EXPECT_GT(centre.r, 100) << "the skin shows";
        if (square.shines) {
            EXPECT_GT(centre.g, 100) << "the highlight shows where the normal points at light and eye";
        } else {
            EXPECT_LT(centre.g, 10) << "no highlight on a flat face";
        }
        // Away from the middle the bent square's normal leans some 14
        // degrees off: a glint, not the whole face.
        EXPECT_LT(colourAt(0.4f, 0.0f).g, 10);
        squareModel.release();
    }
}

TEST_F(Md2Draw, DepthDrawWritesDepthOnly) {
    const GLuint program = ResourceManager::instance().program("first_pass");
    glUseProgram(program);
    setUniform(program, "view", glm::mat4(1.0f));
    setUniform(program, "perspective", glm::mat4(1.0f));

    model.drawDepth(program);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_NEAR(depthAt(-0.5f, 0.5f), 0.5f, 1e-3);
    EXPECT_NEAR(depthAt(0.5f, 0.5f), 0.5f, 1e-3);
    EXPECT_NEAR(depthAt(-0.5f, -0.5f), 1.0f, 1e-6);

    // The full draw with a program lacking "normal" and "texture" skips those
    // inputs instead of raising errors.
    model.draw(program);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Md2Draw, EmptyAndReleasedModelsDrawNothing) {
    const GLuint program = ResourceManager::instance().program("first_pass");
    glUseProgram(program);
    setUniform(program, "view", glm::mat4(1.0f));
    setUniform(program, "perspective", glm::mat4(1.0f));

    Md2Model empty;
    empty.draw(program);
    empty.drawDepth(program);
    model.release();
    model.drawDepth(program);
    model.draw(program);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_NEAR(depthAt(-0.5f, 0.5f), 1.0f, 1e-6);
}

TEST_F(Md2Draw, LoadPlacesTexturesAndRefusesWithoutSideEffects) {
    Md2Model placed;
    ASSERT_EQ(placed.load(modelPath.c_str(), texturePath.c_str(), glm::vec3(1, 0, 0), 90.0f, glm::vec3(0, 0, 5), 2.5f),
              0);
    const glm::vec4 origin = placed.modelMatrix * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(origin.x, 0.0f, 1e-5);
    EXPECT_NEAR(origin.y, -5.0f, 1e-5);
    EXPECT_NEAR(origin.z, 0.0f, 1e-5);
    EXPECT_EQ(placed.scale, 2.5f);
    // The same path gives the same texture name.
    EXPECT_NE(placed.texture, 0u);
    EXPECT_EQ(placed.texture, model.texture);
    placed.setTexture("textures/no-such-skin.tga");
    const GLuint missingSkin = placed.texture;
    EXPECT_NE(missingSkin, 0u);  // a texture without an image
    EXPECT_NE(missingSkin, model.texture);
    placed.setTexture(texturePath.c_str());
    EXPECT_EQ(placed.texture, model.texture);

    // Refused loads ask for no texture and keep matrix and scale.
    const glm::mat4 matrix = placed.modelMatrix;
    const std::string wrongMagic = dir.write("wrong.md2", "IDP3" + std::string(100, '\0'));
    for (const std::string& path : {dir.file("missing.md2"), wrongMagic}) {
        SCOPED_TRACE(path);
        const std::size_t texturesBefore = ResourceManager::instance().textureCache.size();
        EXPECT_EQ(placed.load(path.c_str(), "textures/never-asked.tga", glm::vec3(0, 0, 1), 45.0f, glm::vec3(1), 9.0f),
                  1);
        EXPECT_EQ(ResourceManager::instance().textureCache.size(), texturesBefore);
        EXPECT_EQ(placed.texture, model.texture);
        EXPECT_EQ(placed.modelMatrix, matrix);
        EXPECT_EQ(placed.scale, 2.5f);
    }
    placed.release();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
