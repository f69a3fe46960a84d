/*
 * Turns the display's state into placed text and draws it, laying the lines out again only on the
 * first draw, a new state revision or a new picture size. load must run first: draw does nothing
 * until the text renderer reports it loaded.
 */
#include "hud/HudOverlay.h"

#include <GL/glew.h>

#include <glm/glm.hpp>

#include "hud/HudLayout.h"
#include "scene/ViewGeometry.h"

namespace {

const glm::vec4 statusColor{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 messageColor{1.0f, 0.86f, 0.35f, 1.0f};

// Messages and the card's title share the warm colour; status lines and card details are white.
glm::vec4 colorOf(HudLineKind kind) {
    return kind == HudLineKind::Message || kind == HudLineKind::CardTitle ? messageColor : statusColor;
}

}  // namespace

void HudOverlay::load() {
    text.load();
}

void HudOverlay::draw(const HudState& state, viewGeometry::PictureSize picture, bool blendingOn, bool wireframeOn) {
    if (!state.visible || !text.loaded()) return;
    text.fitPicture(picture.height);
    if (!linesLaidOut || state.revision() != linesRevision || picture != linesPicture) {
        lines.clear();
        const std::vector<HudLine> placed = layoutHud(
            state, [this](const std::string& line) { return text.textWidth(line); }, text.lineHeight(), picture.width,
            picture.height);
        for (const HudLine& line : placed) {
            text.layOut(line.text, line.left, line.top, colorOf(line.kind), lines);
        }
        linesRevision = state.revision();
        linesPicture = picture;
        linesLaidOut = true;
    }

    // The binding read here is restored after end, so the text drawn in between leaves the frame's
    // bound texture as it was.
    GLint boundTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    text.begin(picture.width, picture.height);
    text.draw(lines);
    text.end(blendingOn, wireframeOn);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
}
