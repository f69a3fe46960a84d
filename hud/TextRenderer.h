#pragma once
// Draws lines of HUD text over the finished frame with the baked font
// (fonts/hud.txt and fonts/hud.tga, see FontAtlas.h, and their siblings for
// the other sizes, see TextScale.h): window pixels, origin top-left, y down. Each glyph is drawn twice from the same
// quads, grown by one pixel: first a dark outline (the glyph's coverage spread by one texel), then the glyph in the
// colour given, so text reads on sky and grass alike.
//
// It owns one program, one texture and one buffer, which live as long as
// the context, as the ResourceManager's do: the destructor makes no GL
// call, so it may run after the window has closed.

#include <GL/glew.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "hud/FontAtlas.h"
#include "resources/TgaImage.h"

// Lines laid out for drawing: every line's outline quads and then its
// glyph quads, each vertex with its colour, in one block drawn in one go.
// Kept by whoever draws the same lines frame after frame, so that a frame
// lays out, allocates and uploads nothing.
struct TextBlock {
    std::vector<float> vertices;
    // Changes with every change to the block, and differs between blocks:
    // what the renderer last uploaded is still there while it stays.
    std::uint64_t revision = 0;

    void clear();
};

class TextRenderer {
public:
    // Reads "fonts/hud.txt" and "fonts/hud.tga" relative to the working
    // directory (the data folder) and builds its program from
    // "shader/hud_text.vert" and ".frag". On any failure prints ONE console
    // line saying what is missing and why, and returns false; layOut and
    // draw then do nothing. Prints nothing when all is well. A second call
    // starts afresh, deleting what the first one made.
    bool load();
    // Picks the size of the font for a picture of this height, reading that
    // size's files the first time it is wanted: layOut, textWidth,
    // lineHeight and begin then use it. A size that cannot be read costs one
    // console line, the first time, and the design's size stands in for it.
    // Does nothing when not loaded.
    void fitPicture(int pictureHeight);

    // Call once per frame before drawing text, after the 3D passes: sets
    // every GL state it needs (the viewport, no depth test, blending with
    // GL_SRC_ALPHA / GL_ONE_MINUS_SRC_ALPHA as the game blends, no culling,
    // colour writes on, fill polygon mode, its program, its texture on unit
    // 0) and remembers nothing else. Draws into whatever framebuffer is bound.
    // Does nothing when not loaded.
    void begin(int windowWidth, int windowHeight);
    // Adds one line of text to block, top-left at (left, top) in window
    // pixels, rounded to whole pixels. The outline reaches one pixel beyond
    // the glyphs. Needs no GL.
    void layOut(const std::string& text, float left, float top, glm::vec4 color, TextBlock& block) const;
    // Every line of the block, in its order, between begin and end.
    void draw(const TextBlock& block);
    // Puts back the state the game's frame relies on: depth test on, GL_BLEND
    // on/off as given, back-face culling on with glCullFace(GL_BACK), program
    // 0, texture unit 0 active, polygon mode as given (GL_LINE when
    // wireframe). The atlas stays bound on unit 0. Does nothing when not loaded.
    void end(bool blendingOn, bool wireframeOn);

    float textWidth(const std::string& text) const;
    float lineHeight() const;
    // The baked size in use, as its metrics file gives it.
    float pixelHeight() const;
    bool loaded() const;

private:
    struct SizedFont {
        int size = 0;
        FontAtlas metrics;
        GLuint atlasTexture = 0;
    };

    struct SizeFiles {
        FontAtlas metrics;
        TgaImage atlas;
    };

    bool fail(const std::string& reason);
    // The size's files, checked against each other, or nullopt with *reason
    // set. No GL.
    static std::optional<SizeFiles> readSize(int size, std::string* reason);
    const FontAtlas& font() const { return fonts[current].metrics; }

    // The design's size first, then the others as pictures asked for them.
    std::vector<SizedFont> fonts;
    std::vector<int> unreadableSizes;
    std::size_t current = 0;
    GLuint program = 0;
    // The last block drawn, kept for the frames that draw it again.
    GLuint vertexBuffer = 0;
    std::uint64_t uploadedRevision = 0;
    GLint windowSizeLocation = -1;
    GLint atlasLocation = -1;
    bool ready = false;
};
