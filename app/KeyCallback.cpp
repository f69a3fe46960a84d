#include "app/KeyCallback.h"

#include <GL/glew.h>

#include "app/EditorSession.h"
#include "app/GameSession.h"
#include "board/Token.h"
#include "input/ActionRouter.h"
#include "platform/Glfw2.h"
#include "resources/GlContext.h"
#include "scene/Camera.h"

bool wireframe = false;
bool nearestFiltering = true;
bool blending = true;

namespace {

GameSession* session = nullptr;
EditorSession* editor = nullptr;
bool quitAsked = false;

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

// Acts on each action the router lets through; what an action does to the
// block and the boards is the Token's and the session's.
class GameActions : public ActionTarget {
public:
    bool overlayOpen() const override {
        return (session != nullptr && session->overlayOpen()) || (editor != nullptr && editor->isOpen());
    }
    bool helpOnTop() const override { return session != nullptr && session->helpOnTop(); }
    void closeHelp() override { onSession<&GameSession::closeHelp>(); }
    // The help and the board list are over the editor when open.
    bool overlayTakes(Action action) override {
        if (session != nullptr && session->overlayOpen()) return session->overlayAction(action);
        return editor != nullptr && editor->takes(action);
    }
    void perform(Action action) override;
};

void GameActions::perform(Action action) {
    switch (action) {
        case Action::RollLeft:
            return moveLeft();
        case Action::RollRight:
            return moveRight();
        case Action::RollUp:
            return moveUp();
        case Action::RollDown:
            return moveDown();
        case Action::Undo:
            return undo();
        case Action::Restart:
            return restartBoard();
        case Action::Continue:
            return onSession<&GameSession::continueAtFirstNotCompleted>();
        case Action::NextBoard:
            return onSession<&GameSession::nextBoard>();
        case Action::PreviousBoard:
            return onSession<&GameSession::previousBoard>();
        case Action::Help:
            return onSession<&GameSession::openHelp>();
        case Action::Boards:
            return onSession<&GameSession::openBoards>();
        case Action::Hint:
            return onSession<&GameSession::showHint>();
        case Action::CameraReset:
            return resetView();
        case Action::Display:
            return onSession<&GameSession::toggleHud>();
        case Action::FullScreen:
            return glfw2::toggleFullScreen();
        case Action::Mute:
            return onSession<&GameSession::toggleSound>();
        case Action::Wireframe:
            return toggleWireframe();
        case Action::Filtering:
            return toggleFiltering();
        case Action::Blending:
            return toggleBlending();
        case Action::Quit:
            quitAsked = true;
            return;
        case Action::Edit:
            if (editor != nullptr) editor->openOnCurrentBoard();
            return;
        case Action::Choose:
            // Only the board list has something to choose.
        case Action::PlayEdit:
        case Action::PaintStone:
        case Action::PaintFire:
        case Action::PaintWater:
        case Action::PaintChange:
        case Action::PaintStart:
        case Action::PaintGoal:
        case Action::SaveBoard:
        case Action::CopyCode:
        case Action::RenameBoard:
            // The editor's, which takes them while it is open.
            return;
        case Action::TurnView:
            // A drag, which the camera reads from the mouse itself.
            return;
    }
}

GameActions gameActions;
ActionRouter router(gameActions);

}  // namespace

void setKeySession(GameSession* keySession) {
    session = keySession;
}

void setKeyEditor(EditorSession* keyEditor) {
    editor = keyEditor;
}

void keyCallback(int key, int action) {
    if (editor != nullptr && editor->typingName()) {
        if (action == GLFW_PRESS) editor->onNameKey(key);
        // Escape that ends the typing is no request to quit.
        router.spend(key);
        return;
    }
    router.onKey(key, action == GLFW_RELEASE ? KeyEdge::Release : KeyEdge::Press);
}

const BoardLayout* boardBeingEdited() {
    return editor != nullptr && editor->editing() ? &editor->editedBoard() : nullptr;
}

void characterCallback(unsigned int codepoint) {
    if (editor != nullptr && editor->typingName()) editor->onCharacter(codepoint);
}

void requestActions(const ActionRequest& request) {
    router.onRequest(request);
}

bool quitRequested() {
    // Escape is also polled, so that Escape already held when the game
    // starts ends it, as designed, unless its press closed an overlay.
    return quitAsked || (glfw2::getKey(GLFW_KEY_ESCAPE) && !router.spent(GLFW_KEY_ESCAPE));
}
