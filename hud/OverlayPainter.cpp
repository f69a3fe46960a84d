/*
 * Paints an OverlayPage with the one program and vertex buffer that load makes. draw brackets
 * everything in the screen-space state, then paints in a fixed order, each later pass blending
 * over the earlier ones: tints, the window-wide dim, the panel and its frame, fills, swatches,
 * frames, and last the text through TextRenderer, which puts the GL state back. Every box is its
 * own draw of six vertices that quad writes into the buffer, while tints of one colour in a row
 * share one draw. draw sets framePixels before any frame reads it.
 */
#include "hud/OverlayPainter.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <iterator>
#include <vector>

#include "hud/ScreenSpaceState.h"
#include "hud/TextScale.h"
#include "resources/Console.h"
#include "resources/QuietProgram.h"
#include "resources/ResourceManager.h"
#include "scene/ViewGeometry.h"

namespace {

constexpr const char* vertexShaderPath = "shader/overlay_panel.vert";
constexpr const char* fragmentShaderPath = "shader/overlay_panel.frag";
constexpr GLuint positionAttribute = 0;
constexpr GLuint panelCoordAttribute = 1;

// The game stays visible behind the panel, darkened enough that the
// overlay's text never competes with the board.
constexpr float dimColor[4] = {0.0f, 0.0f, 0.0f, 0.45f};
constexpr float panelColor[4] = {0.06f, 0.08f, 0.12f, 0.82f};
constexpr float frameColor[4] = {1.0f, 0.86f, 0.35f, 1.0f};
// Pixels of the design's picture, scaled as the panels' spacing is; whole
// pixels in any picture, so that frames stay crisp.
constexpr float frameWidth = 2.0f;

// Normal and any style not listed come out white; Heading uses the same colour as the frames.
glm::vec4 textColor(TextStyle style) {
    switch (style) {
        case TextStyle::Heading:
            return {1.0f, 0.86f, 0.35f, 1.0f};
        case TextStyle::Dim:
            return {0.72f, 0.75f, 0.8f, 1.0f};
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

}  // namespace

bool OverlayPainter::load() {
    glDeleteProgram(program);
    glDeleteBuffers(1, &vertexBuffer);
    vertexBuffer = 0;
    std::string reason;
    program = buildQuietProgram(vertexShaderPath, fragmentShaderPath,
                                {{positionAttribute, "position"}, {panelCoordAttribute, "panelCoord"}}, &reason);
    // program stays 0 here, so loaded() is false and draw returns at once.
    if (program == 0) {
        printMessage("No help or board list: " + reason);
        return false;
    }
    windowSizeLocation = glGetUniformLocation(program, "windowSize");
    imageLocation = glGetUniformLocation(program, "image");
    colorLocation = glGetUniformLocation(program, "color");
    texturedLocation = glGetUniformLocation(program, "textured");
    glGenBuffers(1, &vertexBuffer);
    return true;
}

// Clearing first gives the block a new revision, so the renderer uploads it again; only each line
// box's top-left corner is used.
void OverlayPainter::layOutTexts(const OverlayPage& page, const TextRenderer& text, TextBlock& texts) {
    texts.clear();
    for (const PageText& line : page.texts) {
        text.layOut(line.text, line.box.left, line.box.top, textColor(line.style), texts);
    }
}

void OverlayPainter::draw(const OverlayPage& page, const TextBlock& texts, TextRenderer& text,
                          viewGeometry::PictureSize picture, bool blendingOn, bool wireframeOn) {
    if (!loaded()) return;
    // Unit 0 is made active before the query because each swatch rebinds unit 0, and this binding
    // is put back at the end.
    GLint boundTexture = 0;
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);

    const int width = picture.width;
    const int height = picture.height;
    // Whole pixels with a floor of one: a scale of 1.3 gives 2.6, drawn as 3, while a scale of 0.2
    // gives 0.4, which would round to 0 and is lifted to 1.
    framePixels = std::max(1.0f, std::round(frameWidth * panelScale(width, height)));
    // Panels stay solid when the game's F3 wireframe is on.
    beginScreenSpaceDraw(width, height);
    glUseProgram(program);
    glUniform2f(windowSizeLocation, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(imageLocation, 0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glEnableVertexAttribArray(positionAttribute);
    glEnableVertexAttribArray(panelCoordAttribute);

    tint(page.tints);
    if (page.dimsGame) fill({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, dimColor);
    // An empty panel (right not past left, as in the default all-zero rect) gets neither fill nor
    // frame.
    if (page.panel.right > page.panel.left) {
        fill(page.panel, panelColor);
        frame(page.panel, frameColor);
    }
    for (const PixelRect& box : page.fills) fill(box, panelColor);
    for (const PageSwatch& swatch : page.swatches)
        image(swatch.box, ResourceManager::instance().texture(swatch.texturePath));
    for (const PixelRect& box : page.frames) frame(box, frameColor);

    glDisableVertexAttribArray(positionAttribute);
    glDisableVertexAttribArray(panelCoordAttribute);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    text.begin(width, height);
    text.draw(texts);
    text.end(blendingOn, wireframeOn);
    // Without the text, which puts the state back, the panels do.
    if (!text.loaded()) endScreenSpaceDraw(blendingOn, wireframeOn);
    // endScreenSpaceDraw left unit 0 active, so this lands on unit 0, over the atlas or swatch
    // texture left there.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
}

void OverlayPainter::fill(const PixelRect& box, const float (&rgba)[4]) {
    glUniform4fv(colorLocation, 1, rgba);
    glUniform1f(texturedLocation, 0.0f);
    quad(box);
}

// Four strips just outside box, side pixels thick: top and bottom run side pixels past each edge
// to cover the corners, left and right span only box's height, so no pixel is painted twice. For a
// box 100 to 200 wide and side 2, the top strip spans 98 to 202.
void OverlayPainter::frame(const PixelRect& box, const float (&rgba)[4]) {
    const float side = framePixels;
    fill({box.left - side, box.top - side, box.right + side, box.top}, rgba);
    fill({box.left - side, box.bottom, box.right + side, box.bottom + side}, rgba);
    fill({box.left - side, box.top, box.left, box.bottom}, rgba);
    fill({box.right, box.top, box.right + side, box.bottom}, rgba);
}

// The textured flag goes to 1; the colour uniform stays as the last fill or tint set it.
void OverlayPainter::image(const PixelRect& box, GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1f(texturedLocation, 1.0f);
    quad(box);
}

// Tints of one colour in a row go in one draw: the editor's grid has
// hundreds.
void OverlayPainter::tint(const std::vector<PageTint>& tints) {
    std::vector<float> vertices;
    for (std::size_t first = 0; first < tints.size();) {
        std::size_t last = first;
        vertices.clear();
        // Only consecutive tints with exactly equal colours join a run: red, red, blue, red makes
        // three draws, of 12, 6 and 6 vertices.
        while (last < tints.size() &&
               std::equal(std::begin(tints[last].rgba), std::end(tints[last].rgba), std::begin(tints[first].rgba))) {
            const auto& c = tints[last].corners;
            // Two triangles split along corners 0 and 2; texture coordinates are zero, with the
            // textured flag off.
            for (const int corner : {0, 1, 2, 0, 2, 3})
                vertices.insert(vertices.end(), {c[corner][0], c[corner][1], 0.0f, 0.0f});
            ++last;
        }
        glUniform4fv(colorLocation, 1, tints[first].rgba);
        glUniform1f(texturedLocation, 0.0f);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STREAM_DRAW);
        setVertexLayout();
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / floatsPerVertex));
        first = last;
    }
}

// The texture's first row (t = 0) at the quad's bottom, as TGA rows come.
void OverlayPainter::quad(const PixelRect& b) {
    // Top corners get t = 1 and bottom corners t = 0; s runs from 0 on the left to 1 on the right.
    const float vertices[verticesPerQuad][floatsPerVertex] = {
        {b.left, b.top, 0.0f, 1.0f}, {b.left, b.bottom, 0.0f, 0.0f},  {b.right, b.bottom, 1.0f, 0.0f},
        {b.left, b.top, 0.0f, 1.0f}, {b.right, b.bottom, 1.0f, 0.0f}, {b.right, b.top, 1.0f, 1.0f},
    };
    glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STREAM_DRAW);
    setVertexLayout();
    glDrawArrays(GL_TRIANGLES, 0, verticesPerQuad);
}

// Offsets are into whatever buffer is bound at the call: x, y at byte 0 and s, t at byte 8 of each
// 16-byte vertex.
void OverlayPainter::setVertexLayout() {
    constexpr GLsizei stride = floatsPerVertex * sizeof(float);
    glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(panelCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
}
