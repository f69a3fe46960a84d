#pragma once
// Draws an overlay's page (OverlayPage.h) over the finished frame: the
// whole window dimmed unless the page says not, the panel, its filled
// boxes, its frames, its texture swatches (each texture as ResourceManager
// holds it for the scene), then its text with
// the display's TextRenderer. Owns one program and one buffer, which live as
// long as the context, as the TextRenderer's do.

#include <GL/glew.h>

#include <vector>

#include "hud/OverlayPage.h"
#include "hud/TextRenderer.h"
#include "scene/ViewGeometry.h"

class OverlayPainter {
public:
    // Builds the program from "shader/overlay_panel.vert" and ".frag". On
    // failure prints one console line saying why, and draw does nothing.
    bool load();
    bool loaded() const { return program != 0; }

    // The page's text, coloured by style, into texts: done once per page.
    static void layOutTexts(const OverlayPage& page, const TextRenderer& text, TextBlock& texts);

    // Sets every GL state it needs and leaves the state as TextRenderer::end
    // does (depth test on, back faces culled, blending as blendingOn, polygon
    // mode as wireframeOn, program 0, unit 0 active), with the texture bound
    // on unit 0 before the call bound again: the F4 toggle still reaches it.
    void draw(const OverlayPage& page, const TextBlock& texts, TextRenderer& text, viewGeometry::PictureSize picture,
              bool blendingOn, bool wireframeOn);

private:
    void fill(const PixelRect& box, const float (&rgba)[4]);
    void frame(const PixelRect& box, const float (&rgba)[4]);
    void image(const PixelRect& box, GLuint texture);
    void quad(const PixelRect& box);
    void tint(const std::vector<PageTint>& tints);
    void setVertexLayout();
    // Per vertex: x, y in window pixels, s, t in the swatch's texture.
    static constexpr int floatsPerVertex = 4;
    static constexpr int verticesPerQuad = 6;

    // The frames' width in the picture being drawn.
    float framePixels = 0.0f;
    GLuint program = 0;
    GLuint vertexBuffer = 0;
    GLint windowSizeLocation = -1;
    GLint imageLocation = -1;
    GLint colorLocation = -1;
    GLint texturedLocation = -1;
};
