/*
 * Sets and restores the GL state for drawing flat over the finished frame; each caller brackets
 * its draws with begin and end, and end leaves the blend function, blend equation and colour mask
 * as begin set them.
 */
#include "hud/ScreenSpaceState.h"

#include <GL/glew.h>

#include "resources/GlContext.h"

void beginScreenSpaceDraw(int windowWidth, int windowHeight) {
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    setPolygonModeBothFaces(GL_FILL);
}

void endScreenSpaceDraw(bool blendingOn, bool wireframeOn) {
    glEnable(GL_DEPTH_TEST);
    if (blendingOn) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    setPolygonModeBothFaces(wireframeOn ? GL_LINE : GL_FILL);
}
