// HUD text drawn over the game's real frame and read back: the glyphs the
// layout and the atlas say are solid show in exactly the colour given, a dark
// rim one pixel wide surrounds them, every other pixel keeps the frame's
// colour, and end() leaves the state it promises. A renderer that cannot
// load says why in one console line and draws nothing.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "hud/FontAtlas.h"
#include "hud/TextRenderer.h"
#include "resources/GlContext.h"
#include "resources/TgaImage.h"
#include "tests/gl/GlTestApplication.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkingDirectory.h"

namespace {

constexpr int width = Application::windowWidth;
constexpr int height = Application::windowHeight;
constexpr std::size_t pixelCount = static_cast<std::size_t>(width) * height;
using Rgb = std::array<int, 3>;

std::string capture(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

// The frame as the window shows it, top row first.
std::vector<Rgb> readWindow() {
    std::vector<unsigned char> bytes(pixelCount * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<Rgb> pixels(pixelCount);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t from = (static_cast<std::size_t>(height - 1 - y) * width + x) * 3;
            pixels[static_cast<std::size_t>(y) * width + x] = {bytes[from], bytes[from + 1], bytes[from + 2]};
        }
    }
    return pixels;
}

int brightness(const Rgb& c) {
    return c[0] + c[1] + c[2];
}

bool near(const Rgb& a, const Rgb& b) {
    return std::abs(a[0] - b[0]) <= 1 && std::abs(a[1] - b[1]) <= 1 && std::abs(a[2] - b[2]) <= 1;
}

// The glyph coverage each window pixel should get, worked out on the CPU
// from the layout and the atlas as GL holds it (TgaImage's rows, bottom
// first), sampled at pixel centres.
std::vector<int> expectedCoverage(const std::string& text, float left, float top) {
    std::vector<int> coverage(pixelCount, 0);
    std::string error;
    const std::optional<FontAtlas> font = readFontMetrics("fonts/hud.txt", &error);
    const TgaImage atlas = readTgaFile("fonts/hud.tga", &error);
    EXPECT_TRUE(font.has_value() && !atlas.empty()) << error;
    if (!font || atlas.empty()) return coverage;
    for (const TextQuad& q : layoutText(*font, text, left, top)) {
        for (int y = static_cast<int>(q.y0); y < static_cast<int>(q.y1); ++y) {
            for (int x = static_cast<int>(q.x0); x < static_cast<int>(q.x1); ++x) {
                const float s = q.u0 + (q.u1 - q.u0) * (x + 0.5f - q.x0) / (q.x1 - q.x0);
                const float t = q.v0 + (q.v1 - q.v0) * (y + 0.5f - q.y0) / (q.y1 - q.y0);
                const std::size_t texel = static_cast<std::size_t>(std::floor(t * atlas.height)) * atlas.width +
                                          static_cast<std::size_t>(std::floor(s * atlas.width));
                int& cell = coverage[static_cast<std::size_t>(y) * width + x];
                cell = std::max(cell, static_cast<int>(atlas.rgba[texel * 4 + 3]));
            }
        }
    }
    return coverage;
}

// The most coverage within one pixel: where the outline may reach.
std::vector<int> spreadByOnePixel(const std::vector<int>& coverage) {
    std::vector<int> spread(pixelCount, 0);
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            int most = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) most = std::max(most, coverage[(y + dy) * width + x + dx]);
            }
            spread[static_cast<std::size_t>(y) * width + x] = most;
        }
    }
    return spread;
}

GLint integerState(GLenum name) {
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

class TextRendererTest : public testing::Test {
protected:
    void SetUp() override {
        application = &testApplication();
        while (glGetError() != GL_NO_ERROR) {
        }
    }

    // The game's own state between frames: filled polygons, blending on.
    void TearDown() override {
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        setPolygonModeBothFaces(GL_FILL);
        glEnable(GL_BLEND);
    }

    // The frame, then the text over it; what the window showed before and after.
    struct Drawn {
        std::vector<Rgb> before;
        std::vector<Rgb> after;
    };
    Drawn drawOverFrame(
        TextRenderer& renderer, const std::string& text, float left, float top, glm::vec4 color, bool blendingOn,
        bool wireframeOn, const std::function<void()>& afterFrame = [] {}) {
        application->drawFrame();
        Drawn drawn;
        drawn.before = readWindow();
        afterFrame();
        renderer.begin(width, height);
        TextBlock block;
        renderer.layOut(text, left, top, color, block);
        renderer.draw(block);
        renderer.end(blendingOn, wireframeOn);
        drawn.after = readWindow();
        return drawn;
    }

    // end()'s promise, read back from GL.
    void expectFrameState(bool blendingOn, bool wireframeOn) {
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_EQ(glIsEnabled(GL_BLEND), blendingOn ? GL_TRUE : GL_FALSE);
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
        EXPECT_EQ(integerState(GL_CULL_FACE_MODE), GL_BACK);
        EXPECT_EQ(integerState(GL_CURRENT_PROGRAM), 0);
        EXPECT_EQ(integerState(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
        std::array<GLint, 2> polygonMode{-1, -1};
        glGetIntegerv(GL_POLYGON_MODE, polygonMode.data());
        const GLint expected = wireframeOn ? GL_LINE : GL_FILL;
        EXPECT_EQ(polygonMode[0], expected);
        if (!isCoreProfile()) {
            EXPECT_EQ(polygonMode[1], expected) << "back faces";
        }
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    // Every pixel checked against the coverage the layout gives it.
    void expectTextOnly(const Drawn& drawn, const std::string& text, float left, float top, const Rgb& color,
                        float textWidth) {
        const std::vector<int> coverage = expectedCoverage(text, left, top);
        const std::vector<int> reach = spreadByOnePixel(coverage);
        int solid = 0;
        int solidWrong = 0;
        int untouchedChanged = 0;
        int rim = 0;
        int rimNotDark = 0;
        int inkLeft = width;
        int inkRight = -1;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                if (coverage[i] == 255) {
                    ++solid;
                    solidWrong += !near(drawn.after[i], color);
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                } else if (reach[i] == 0) {
                    untouchedChanged += drawn.after[i] != drawn.before[i];
                } else if (coverage[i] == 0 && reach[i] == 255) {
                    // Next to a solid glyph pixel: the rim's full opacity lets
                    // little of the frame through.
                    ++rim;
                    rimNotDark += brightness(drawn.after[i]) > brightness(drawn.before[i]) / 4 + 3;
                }
            }
        }
        EXPECT_GT(solid, 20 * static_cast<int>(text.size())) << "solid glyph pixels laid out";
        EXPECT_EQ(solidWrong, 0) << "of " << solid << " solid glyph pixels, not in the colour given";
        EXPECT_EQ(untouchedChanged, 0) << "pixels beyond the outline changed";
        EXPECT_GT(rim, 2 * static_cast<int>(text.size())) << "rim pixels laid out";
        EXPECT_EQ(rimNotDark, 0) << "of " << rim << " rim pixels, not darkened";
        // The ink runs along the whole string.
        EXPECT_LT(inkLeft, left + 3);
        EXPECT_GT(inkRight, left + 0.9f * textWidth);
    }

    Application* application = nullptr;
};

TEST_F(TextRendererTest, LoadsSilentlyFromTheDataFolder) {
    TextRenderer renderer;
    bool loaded = false;
    EXPECT_EQ(capture([&] { loaded = renderer.load(); }), "");
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(renderer.loaded());
    EXPECT_GE(renderer.lineHeight(), 18.0f);
    EXPECT_GT(renderer.textWidth("Moves 12"), renderer.textWidth("Moves 1"));
    EXPECT_EQ(integerState(GL_CURRENT_PROGRAM), 0) << "loading selects no program";
}

TEST_F(TextRendererTest, DrawsTheStringInItsColourWithARimAndTouchesNothingElse) {
    TextRenderer renderer;
    ASSERT_TRUE(renderer.load());
    const std::string text = "Board 3  Moves 12/38";
    // Over the painted sky of the first board's view.
    const float left = 40.0f;
    const float top = 30.0f;
    const Drawn drawn = drawOverFrame(renderer, text, left, top, glm::vec4(1.0f, 0.4f, 0.0f, 1.0f), true, false);
    expectFrameState(true, false);
    expectTextOnly(drawn, text, left, top, {255, 102, 0}, renderer.textWidth(text));
}

// F3 and F9 on, and more state than the frame leaves set against the text:
// begin() sets what the text needs, end() gives the frame its wireframe back
// and leaves blending off.
TEST_F(TextRendererTest, TextStaysSolidWhateverStateItFollows) {
    TextRenderer renderer;
    ASSERT_TRUE(renderer.load());
    // Set after the frame, whose own HUD puts back the game's toggles.
    const auto againstText = [] {
        setPolygonModeBothFaces(GL_LINE);
        glDisable(GL_BLEND);
        glCullFace(GL_FRONT);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glViewport(0, 0, 16, 16);
        glActiveTexture(GL_TEXTURE5);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE3);
    };
    const std::string text = "Wireframe: still solid";
    const float left = 300.5f;
    const float top = 650.0f;
    const Drawn drawn =
        drawOverFrame(renderer, text, left, top, glm::vec4(1.0f, 1.0f, 1.0f, 1.0f), false, true, againstText);
    expectFrameState(false, true);
    expectTextOnly(drawn, text, left, top, {255, 255, 255}, renderer.textWidth(text));
}

// A data folder with one piece missing or broken per row.
struct BrokenFolder {
    const char* name;
    std::function<void(const TempDir&)> make;
    const char* message;  // part of the one line printed
};

std::string dataFile(const std::string& relative) {
    return readFileBytes(std::string(TUMBLEFORD_DATA_DIR) + "/" + relative);
}

void copyFonts(const TempDir& folder) {
    for (const char* file : {"fonts/hud.txt", "fonts/hud.tga"}) folder.write(file, dataFile(file));
}

void copyShaders(const TempDir& folder) {
    for (const char* file : {"shader/hud_text.vert", "shader/hud_text.frag"}) folder.write(file, dataFile(file));
}

const BrokenFolder brokenFolders[] = {
    {"no fonts", copyShaders, "No HUD text: fonts/hud.txt: cannot open file"},
    {"no atlas",
     [](const TempDir& folder) {
         copyShaders(folder);
         folder.write("fonts/hud.txt", dataFile("fonts/hud.txt"));
     },
     "No HUD text: fonts/hud.tga: cannot open file"},
    {"metrics cut short",
     [](const TempDir& folder) {
         copyShaders(folder);
         copyFonts(folder);
         const std::string metrics = dataFile("fonts/hud.txt");
         folder.write("fonts/hud.txt", metrics.substr(0, metrics.size() / 2));
     },
     "No HUD text: fonts/hud.txt: last line has no line end"},
    {"atlas of another size",
     [](const TempDir& folder) {
         copyShaders(folder);
         copyFonts(folder);
         folder.write("fonts/hud.tga", dataFile("textures/stone.tga"));
     },
     "No HUD text: fonts/hud.tga is 128x128, fonts/hud.txt describes "},
    {"no fragment shader",
     [](const TempDir& folder) {
         copyFonts(folder);
         folder.write("shader/hud_text.vert", dataFile("shader/hud_text.vert"));
     },
     "No HUD text: cannot read shader/hud_text.frag"},
    {"vertex shader broken",
     [](const TempDir& folder) {
         copyFonts(folder);
         copyShaders(folder);
         folder.write("shader/hud_text.vert", "#version 130\nvoid main() { gl_Position = undeclaredThing; }\n");
     },
     "No HUD text: shader/hud_text.vert does not compile: "},
};

TEST_F(TextRendererTest, EachMissingPieceIsOneConsoleLineAndNoText) {
    application->drawFrame();
    const std::vector<Rgb> frame = readWindow();
    for (const BrokenFolder& broken : brokenFolders) {
        SCOPED_TRACE(broken.name);
        const TempDir folder;
        broken.make(folder);
        TextRenderer renderer;
        bool loaded = true;
        std::string output;
        {
            WorkingDirectory inFolder(folder.path());
            output = capture([&] { loaded = renderer.load(); });
        }
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(renderer.loaded());
        EXPECT_EQ(output.rfind(broken.message, 0), 0u) << output;
        EXPECT_EQ(output.find('\n'), output.size() - 1) << "one line: " << output;

        renderer.begin(width, height);
        TextBlock block;
        renderer.layOut("Nothing to see", 40.0f, 30.0f, glm::vec4(1.0f), block);
        EXPECT_TRUE(block.vertices.empty());
        renderer.draw(block);
        renderer.end(true, false);
        EXPECT_TRUE(readWindow() == frame) << "drew without a font";
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// A picture that wants a size the data folder lacks or holds broken gets
// the design's size, after one console line the first time it is wanted;
// the sizes that are there are still used.
TEST_F(TextRendererTest, ASizeThatCannotBeReadLeavesTheDesignsSizeAfterOneLine) {
    const TempDir folder;
    copyShaders(folder);
    copyFonts(folder);
    for (const std::string file : {"fonts/hud-40.txt", "fonts/hud-40.tga"}) folder.write(file, dataFile(file));
    folder.write("fonts/hud-17.txt", dataFile("fonts/hud-40.txt"));
    TextRenderer renderer;
    WorkingDirectory inFolder(folder.path());
    ASSERT_TRUE(renderer.load());

    struct Case {
        int pictureHeight;
        float pixelHeight;
        const char* message;  // the start of the one line printed, or empty
    };
    const Case cases[] = {
        {1440, 40.0f, ""},
        {2160, 22.0f, "HUD text stays at 22 pixels: fonts/hud-62.txt: cannot open file\n"},
        {2160, 22.0f, ""},
        {600, 22.0f, "HUD text stays at 22 pixels: fonts/hud-17.txt describes a 40-pixel font, not 17\n"},
        {768, 22.0f, ""},
        {1440, 40.0f, ""},
    };
    for (const Case& c : cases) {
        const std::string output = capture([&] { renderer.fitPicture(c.pictureHeight); });
        EXPECT_EQ(output, c.message) << c.pictureHeight << " lines";
        EXPECT_EQ(renderer.pixelHeight(), c.pixelHeight) << c.pictureHeight << " lines";
    }
}

}  // namespace
