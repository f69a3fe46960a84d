/*
 * Loads baked fonts, one metrics file and TGA atlas per pixel size, plus one program. layOut turns
 * lines into interleaved vertex floats in a TextBlock without GL; draw uploads a block only when
 * its revision differs from the last one uploaded, and begin and end bracket the drawing in the
 * screen-space state. fitPicture chooses the size, reading and caching each new one and
 * remembering those that failed, while the design size read by load stays at index 0 as the
 * fallback.
 */
#include "hud/TextRenderer.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "hud/FloatText.h"
#include "hud/ScreenSpaceState.h"
#include "hud/TextScale.h"
#include "resources/Console.h"
#include "resources/QuietProgram.h"
#include "resources/TgaImage.h"

namespace {

constexpr const char* vertexShaderPath = "shader/hud_text.vert";
constexpr const char* fragmentShaderPath = "shader/hud_text.frag";

// Bound before linking, so every context agrees on them.
constexpr GLuint positionAttribute = 0;
constexpr GLuint atlasCoordAttribute = 1;
constexpr GLuint colorAttribute = 2;
constexpr GLuint outlineAttribute = 3;

// Per vertex: x, y in window pixels, s, t in the atlas, the quad's colour
// (r, g, b, a), and 1 for an outline quad or 0 for a glyph's own.
constexpr int floatsPerVertex = 9;
constexpr int outlineWidth = 1;  // pixels
const glm::vec3 outlineColor(0.0f);
// Of the text's own alpha: dark enough to read on the bright sky, while the
// scene still shows a little through the rim.
constexpr float outlineOpacity = 0.85f;

// The linked program, or 0 with *reason set.
GLuint buildProgram(std::string* reason) {
    return buildQuietProgram(vertexShaderPath, fragmentShaderPath,
                             {{positionAttribute, "position"},
                              {atlasCoordAttribute, "atlasCoord"},
                              {colorAttribute, "quadColor"},
                              {outlineAttribute, "quadOutline"}},
                             reason);
}

// Leaves the texture bound on the active unit as it found it.
GLuint uploadAtlas(const TgaImage& image) {
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // RGBA8 rows are whole multiples of 4 bytes, so 4-byte alignment reads them without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    // Quads map texels to pixels one to one: nearest sampling is exact, and
    // keeps each outline sample on one texel. No mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With only level 0 the texture is complete without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return texture;
}

// A quad grown by some pixels on every side, its texture coordinates
// carried on at the same texels per pixel.
TextQuad grown(const TextQuad& quad, float pixels) {
    // Texels per pixel from the quad itself: a quad 10 pixels wide over s 0.1 to 0.2 has 0.01, so
    // growing it by 1 pixel moves x0 back 1 and s0 back to 0.09.
    const float sPerPixel = (quad.u1 - quad.u0) / (quad.x1 - quad.x0);
    const float tPerPixel = (quad.v1 - quad.v0) / (quad.y1 - quad.y0);
    return {quad.x0 - pixels,
            quad.y0 - pixels,
            quad.x1 + pixels,
            quad.y1 + pixels,
            quad.u0 - sPerPixel * pixels,
            quad.v0 - tPerPixel * pixels,
            quad.u1 + sPerPixel * pixels,
            quad.v1 + tPerPixel * pixels};
}

// Two triangles per quad.
void appendQuad(std::vector<float>& block, const TextQuad& q, glm::vec4 color, bool outline) {
    const float corners[6][4] = {
        {q.x0, q.y0, q.u0, q.v0}, {q.x0, q.y1, q.u0, q.v1}, {q.x1, q.y1, q.u1, q.v1},
        {q.x0, q.y0, q.u0, q.v0}, {q.x1, q.y1, q.u1, q.v1}, {q.x1, q.y0, q.u1, q.v0},
    };
    for (const auto& corner : corners) {
        block.insert(block.end(), corner, corner + 4);
        block.insert(block.end(), {color.r, color.g, color.b, color.a, outline ? 1.0f : 0.0f});
    }
}

// One counter for every block, starting at 1, so no two blocks share a revision and none equals
// the 0 that load marks as uploaded; a new block's 0 comes with no vertices, which draw skips
// first.
std::uint64_t nextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

void TextBlock::clear() {
    vertices.clear();
    // A new number even when emptied, so a block refilled to the same length is still uploaded
    // again.
    revision = nextRevision();
}

bool TextRenderer::fail(const std::string& reason) {
    printMessage("No HUD text: " + reason);
    return false;
}

// Both files must agree: a metrics file for size 24 that says 20 pixels, or an atlas whose width
// or height differs from the metrics, is refused with both paths in the reason.
std::optional<TextRenderer::SizeFiles> TextRenderer::readSize(int size, std::string* reason) {
    const std::string metricsPath = hudFontMetricsPath(size);
    const std::string atlasPath = hudFontAtlasPath(size);
    std::optional<FontAtlas> metrics = readFontMetrics(metricsPath, reason);
    if (!metrics) {
        *reason = metricsPath + ": " + *reason;
        return std::nullopt;
    }
    if (metrics->pixelHeight != static_cast<float>(size)) {
        *reason = metricsPath + " describes a " + shortestFloatText(metrics->pixelHeight) + "-pixel font, not " +
                  std::to_string(size);
        return std::nullopt;
    }
    TgaImage image = readTgaFile(atlasPath, reason);
    if (image.empty()) {
        *reason = atlasPath + ": " + *reason;
        return std::nullopt;
    }
    if (image.width != metrics->atlasWidth || image.height != metrics->atlasHeight) {
        *reason = atlasPath + " is " + std::to_string(image.width) + "x" + std::to_string(image.height) + ", " +
                  metricsPath + " describes " + std::to_string(metrics->atlasWidth) + "x" +
                  std::to_string(metrics->atlasHeight);
        return std::nullopt;
    }
    return SizeFiles{*metrics, std::move(image)};
}

bool TextRenderer::load() {
    ready = false;
    // Drops every atlas and size, failed ones included, so a second load starts afresh; GL ignores
    // the zero names a first call passes.
    for (const SizedFont& sized : fonts) glDeleteTextures(1, &sized.atlasTexture);
    fonts.clear();
    unreadableSizes.clear();
    current = 0;
    glDeleteProgram(program);
    glDeleteBuffers(1, &vertexBuffer);
    vertexBuffer = 0;
    program = 0;

    std::string reason;
    const std::optional<SizeFiles> design = readSize(designFontPixelHeight, &reason);
    // Only the design size must read; other sizes can fail later one at a time while the text
    // stays.
    if (!design) return fail(reason);
    program = buildProgram(&reason);
    if (program == 0) return fail(reason);

    windowSizeLocation = glGetUniformLocation(program, "windowSize");
    atlasLocation = glGetUniformLocation(program, "atlas");
    glGenBuffers(1, &vertexBuffer);
    // The new buffer holds nothing yet and revisions start at 1, so the next draw uploads.
    uploadedRevision = 0;
    // At index 0, where current falls back whenever a wanted size is missing.
    fonts.push_back({designFontPixelHeight, design->metrics, uploadAtlas(design->atlas)});
    ready = true;
    return true;
}

void TextRenderer::fitPicture(int pictureHeight) {
    if (!ready) return;
    const int size = hudFontPixelHeightFor(pictureHeight);
    for (std::size_t index = 0; index < fonts.size(); ++index) {
        if (fonts[index].size == size) {
            current = index;
            return;
        }
    }
    // Falls back before reading, so a failed read leaves the design size in use.
    current = 0;
    // A size that failed once is neither read nor reported again: its console line appears once.
    if (std::find(unreadableSizes.begin(), unreadableSizes.end(), size) != unreadableSizes.end()) return;
    std::string reason;
    const std::optional<SizeFiles> files = readSize(size, &reason);
    if (!files) {
        printMessage("HUD text stays at " + std::to_string(designFontPixelHeight) + " pixels: " + reason);
        unreadableSizes.push_back(size);
        return;
    }
    fonts.push_back({size, files->metrics, uploadAtlas(files->atlas)});
    current = fonts.size() - 1;
}

void TextRenderer::begin(int windowWidth, int windowHeight) {
    if (!ready) return;
    // Text stays solid when the game's F3 wireframe is on.
    beginScreenSpaceDraw(windowWidth, windowHeight);
    glUseProgram(program);
    glUniform2f(windowSizeLocation, static_cast<float>(windowWidth), static_cast<float>(windowHeight));
    glUniform1i(atlasLocation, 0);
    glActiveTexture(GL_TEXTURE0);
    // The atlas of the size current at begin, while layOut took the metrics current at its own
    // call; they match only if fitPicture changed nothing in between.
    glBindTexture(GL_TEXTURE_2D, fonts[current].atlasTexture);
}

void TextRenderer::layOut(const std::string& text, float left, float top, glm::vec4 color, TextBlock& block) const {
    if (!ready) return;
    const std::vector<TextQuad> quads = layoutText(font(), text, left, top);
    // Text that gives no quads adds nothing and leaves the revision as it was.
    if (quads.empty()) return;
    // The line's outlines before its glyphs, so no glyph's rim covers its
    // neighbour.
    const glm::vec4 rim(outlineColor, outlineOpacity * color.a);
    // The rim's alpha follows the text's: 0.85 for opaque text, 0.425 for text at alpha 0.5.
    for (const TextQuad& quad : quads) appendQuad(block.vertices, grown(quad, outlineWidth), rim, true);
    // The glyph pass uses the grown quads too, the same corners as the rim, told apart only by the
    // outline flag.
    for (const TextQuad& quad : quads) appendQuad(block.vertices, grown(quad, outlineWidth), color, false);
    block.revision = nextRevision();
}

void TextRenderer::draw(const TextBlock& block) {
    if (!ready || block.vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // One buffer serves all blocks: two blocks drawn in a frame are each uploaded every frame,
    // while a single block drawn again uploads nothing.
    if (block.revision != uploadedRevision) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(block.vertices.size() * sizeof(float)),
                     block.vertices.data(), GL_STATIC_DRAW);
        uploadedRevision = block.revision;
    }
    constexpr GLsizei stride = floatsPerVertex * sizeof(float);
    const auto input = [](GLuint attribute, GLint components, int firstFloat) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(firstFloat * sizeof(float)));
    };
    // Offsets 0, 2, 4 and 8 floats follow appendQuad's order: position, atlas coordinates, colour,
    // outline flag.
    input(positionAttribute, 2, 0);
    input(atlasCoordAttribute, 2, 2);
    input(colorAttribute, 4, 4);
    input(outlineAttribute, 1, 8);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(block.vertices.size() / floatsPerVertex));
    // Turned off again so later passes do not read these inputs from this buffer.
    for (GLuint attribute : {positionAttribute, atlasCoordAttribute, colorAttribute, outlineAttribute}) {
        glDisableVertexAttribArray(attribute);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void TextRenderer::end(bool blendingOn, bool wireframeOn) {
    if (!ready) return;
    endScreenSpaceDraw(blendingOn, wireframeOn);
}

float TextRenderer::textWidth(const std::string& text) const {
    // Zero without a loaded font, so layouts that measure text get zero widths.
    return ready ? ::textWidth(font(), text) : 0.0f;
}

float TextRenderer::lineHeight() const {
    return ready ? font().lineHeight : 0.0f;
}

float TextRenderer::pixelHeight() const {
    return ready ? font().pixelHeight : 0.0f;
}

bool TextRenderer::loaded() const {
    return ready;
}
