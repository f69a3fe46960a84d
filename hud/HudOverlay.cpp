#include "hud/HudOverlay.h"

#include <GL/glew.h>

#include <glm/glm.hpp>

#include "hud/HudLayout.h"
#include "scene/ViewGeometry.h"

namespace {

const glm::vec4 statusColor{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 messageColor{1.0f, 0.86f, 0.35f, 1.0f};

glm::vec4 colorOf(HudLineKind kind) {
    return kind == HudLineKind::Message || kind == HudLineKind::CardTitle ? messageColor : statusColor;
}

}  // namespace

void HudOverlay::load() {
    text.load();
}

void HudOverlay::draw(const HudState& state, bool blendingOn, bool wireframeOn) {
    if (!state.visible || !text.loaded()) return;
    if (!linesLaidOut || state.revision() != linesRevision) {
        lines.clear();
        const std::vector<HudLine> placed = layoutHud(
            state, [this](const std::string& line) { return text.textWidth(line); }, text.lineHeight(),
            viewGeometry::windowWidth, viewGeometry::windowHeight);
        for (const HudLine& line : placed) {
            text.layOut(line.text, line.left, line.top, colorOf(line.kind), lines);
        }
        linesRevision = state.revision();
        linesLaidOut = true;
    }

    GLint boundTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    text.begin(viewGeometry::windowWidth, viewGeometry::windowHeight);
    text.draw(lines);
    text.end(blendingOn, wireframeOn);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
}
