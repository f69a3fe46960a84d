#include "app/TouchInput.h"

#include "app/EditorSession.h"
#include "app/KeyCallback.h"
#include "hud/TouchButtons.h"
#include "input/ActionTable.h"
#include "input/TouchGestures.h"
#include "platform/Glfw2.h"
#include "scene/Camera.h"

namespace {

TouchButtons* buttons = nullptr;
Camera* camera = nullptr;
EditorSession* editor = nullptr;
TouchGestures gestures;

}  // namespace

void setTouchTargets(TouchButtons* touchButtons, Camera* touchCamera, EditorSession* touchEditor) {
    buttons = touchButtons;
    camera = touchCamera;
    editor = touchEditor;
}

void touchCallback(const TouchPoint& point, float canvasWidth, float canvasHeight) {
    if (buttons == nullptr || camera == nullptr) return;
    buttons->show();
    const GestureOutcome outcome = gestures.onTouch(point, canvasWidth, canvasHeight, camera->yaw);
    if (outcome.turnDegrees != 0) camera->turnBy(outcome.turnDegrees);
    if (outcome.roll) requestActions(ActionRequest{*outcome.roll, std::nullopt});
    if (outcome.tap) {
        // The buttons are laid out in the picture's pixels, the tap comes in CSS pixels.
        const float scale = glfw2::pixelsPerCssPixel();
        int width = 0;
        int height = 0;
        glfw2::getFramebufferSize(&width, &height);
        if (editor != nullptr && editor->onTap({width, height}, outcome.tap->x * scale, outcome.tap->y * scale)) return;
        const std::optional<Action> button = buttons->buttonAt(outcome.tap->x * scale, outcome.tap->y * scale);
        // A tap elsewhere chooses in the board list and closes the help; the
        // game has nothing to choose.
        requestActions(button ? ActionRequest{*button, std::nullopt} : ActionRequest{std::nullopt, Action::Choose});
    }
}
