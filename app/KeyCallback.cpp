#include "app/KeyCallback.h"

#include <GL/glew.h>

#include "app/GameSession.h"
#include "board/Token.h"
#include "platform/Glfw2.h"
#include "resources/GlContext.h"
#include "scene/Camera.h"

bool wireframe = false;
bool nearestFiltering = true;
bool blending = true;

namespace {

GameSession* session = nullptr;

void moveLeft() {
    Token::instance()->moveLeft();
}

void moveRight() {
    Token::instance()->moveRight();
}

void moveUp() {
    Token::instance()->moveUp();
}

void moveDown() {
    Token::instance()->moveDown();
}

void restartBoard() {
    Token::instance()->restartBoard();
}

void undo() {
    Token::instance()->undo();
}

void resetView() {
    Camera::instance()->resetView();
}

template <void (GameSession::*action)()>
void onSession() {
    if (session != nullptr) (session->*action)();
}

// GL_TEXTURE_2D exists only in a compatibility context; the helpers skip it
// in a core one, where the polygon mode is set for both faces at once.
void toggleWireframe() {
    wireframe = !wireframe;
    if (wireframe) {
        disableFixedFunctionTexturing();
        setPolygonModeBothFaces(GL_LINE);
    } else {
        enableFixedFunctionTexturing();
        setPolygonModeBothFaces(GL_FILL);
    }
}

// Reaches only the texture bound to GL_TEXTURE_2D on the active unit.
void toggleFiltering() {
    nearestFiltering = !nearestFiltering;
    const GLint filter = nearestFiltering ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
}

void toggleBlending() {
    blending = !blending;
    if (blending) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
}

// The key table. Every key and action not listed does nothing; the other
// action of a listed key is ignored. Letters arrive as their upper-case
// codes, so Shift makes no difference.
struct KeyBinding {
    int key;
    int action;
    void (*effect)();
};

const KeyBinding keyTable[] = {
    {GLFW_KEY_A, GLFW_PRESS, moveLeft},
    {GLFW_KEY_LEFT, GLFW_PRESS, moveLeft},
    {GLFW_KEY_D, GLFW_PRESS, moveRight},
    {GLFW_KEY_RIGHT, GLFW_PRESS, moveRight},
    {GLFW_KEY_W, GLFW_PRESS, moveUp},
    {GLFW_KEY_UP, GLFW_PRESS, moveUp},
    {GLFW_KEY_S, GLFW_PRESS, moveDown},
    {GLFW_KEY_DOWN, GLFW_PRESS, moveDown},
    {GLFW_KEY_F3, GLFW_RELEASE, toggleWireframe},
    {GLFW_KEY_F4, GLFW_RELEASE, toggleFiltering},
    {GLFW_KEY_F9, GLFW_RELEASE, toggleBlending},
    {GLFW_KEY_R, GLFW_PRESS, restartBoard},
    {GLFW_KEY_Z, GLFW_PRESS, undo},
    {GLFW_KEY_BACKSPACE, GLFW_PRESS, undo},
    {GLFW_KEY_N, GLFW_PRESS, onSession<&GameSession::continueAtFirstNotCompleted>},
    {GLFW_KEY_PAGE_DOWN, GLFW_PRESS, onSession<&GameSession::nextBoard>},
    {GLFW_KEY_PAGE_UP, GLFW_PRESS, onSession<&GameSession::previousBoard>},
    {GLFW_KEY_H, GLFW_PRESS, onSession<&GameSession::toggleHud>},
    {GLFW_KEY_M, GLFW_PRESS, onSession<&GameSession::toggleSound>},
    {GLFW_KEY_HOME, GLFW_PRESS, resetView},
};

}  // namespace

void setKeySession(GameSession* keySession) {
    session = keySession;
}

void keyCallback(int key, int action) {
    for (const KeyBinding& binding : keyTable) {
        if (binding.key == key && binding.action == action) binding.effect();
    }
}
