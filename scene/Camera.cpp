#include "scene/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "board/Token.h"
#include "platform/Glfw2.h"
#include "resources/ResourceManager.h"
#include "resources/ToonProgramLocations.h"
#include "scene/ViewGeometry.h"

namespace {

Camera* theCamera = nullptr;

}  // namespace

Camera* Camera::instance() {
    if (theCamera == nullptr) theCamera = new Camera();
    return theCamera;
}

Camera::Camera() {
    program = ResourceManager::instance().program("toon_shader");
    projection = viewGeometry::mainProjection();
    lightPosition = viewGeometry::lightPosition();
    lightProjection = viewGeometry::lightProjection();
    lightView = viewGeometry::lightView();
    view = viewGeometry::startView();
    glfw2::getMousePos(&lastMouseX, &lastMouseY);
}

Camera::~Camera() {
    // The shared "toon_shader" program goes with the camera: it is destroyed
    // last among the objects that draw with it.
    forgetToonProgramLocations(program);
    glDeleteProgram(program);
    theCamera = nullptr;
}

void Camera::follow(Token* followed) {
    token = followed;
    const CubeCell& cell = followed->rolling ? followed->targetA : followed->cubeA;
    followedX = cell.x;
    followedZ = cell.z;
    // The start view centres the origin's cell; a first board that starts
    // elsewhere is seen from its start as the origin's would be.
    view = viewGeometry::viewSettledOn(viewGeometry::startViewCell, {cell.x, cell.z});
}

void Camera::update(double dt) {
    // Nothing to look after until there is a token to follow.
    if (token == nullptr) return;
    int mouseX = 0;
    int mouseY = 0;
    glfw2::getMousePos(&mouseX, &mouseY);
    turnWithMouse(mouseX, mouseY, mouseTurns && glfw2::getMouseButton(GLFW_MOUSE_BUTTON_LEFT) == GLFW_PRESS);
    glideAfterToken(dt);
    glideBackFromTurn(dt);
}

void Camera::turnWithMouse(int mouseX, int mouseY, bool buttonDown) {
    // The position is taken on every update, so motion made without the
    // button never turns the view later.
    const int dx = mouseX - lastMouseX;
    lastMouseX = mouseX;
    lastMouseY = mouseY;
    if (buttonDown) turnBy(dx);
}

void Camera::turnBy(int degrees) {
    if (turnBackRemaining > 0.0) return;
    int turn = degrees;
    if (yaw + degrees > maxYaw) {
        turn = maxYaw - yaw;
    } else if (yaw + degrees < -maxYaw) {
        turn = -maxYaw - yaw;
    }
    yaw += turn;
    view = viewGeometry::turnedAbout(view, GridCell{followedX, followedZ}, static_cast<float>(turn));
}

void Camera::glideAfterToken(double dt) {
    if (token == nullptr) return;
    if (!gliding) {
        const CubeCell& tokenCell = token->rolling ? token->targetA : token->cubeA;
        const GridCell cell = focus ? *focus : GridCell{tokenCell.x, tokenCell.z};
        glideDeltaX = followedX - cell.x;
        glideDeltaZ = followedZ - cell.z;
        if (glideDeltaX != 0 || glideDeltaZ != 0) {
            gliding = true;
            glideRemaining = glideDuration;
        }
        followedX = cell.x;
        followedZ = cell.z;
        if (!gliding) return;
    }

    // The glide is flagged for one more update after its time is used up.
    if (glideRemaining <= 0.0) {
        gliding = false;
        return;
    }
    double step = dt;
    if (glideRemaining < step) step = glideRemaining;
    glideRemaining -= step;
    const double share = step / glideDuration;
    if (glideDeltaX != 0) {
        view = glm::translate(view, glm::vec3(static_cast<float>(share * cellPitch * glideDeltaX), 0.0f, 0.0f));
    }
    if (glideDeltaZ != 0) {
        view = glm::translate(view, glm::vec3(0.0f, 0.0f, static_cast<float>(share * cellPitch * glideDeltaZ)));
    }
}

void Camera::resetView() {
    if (turnBackRemaining > 0.0 || yaw == 0) return;
    turnBackDegrees = yaw;
    turnBackRemaining = glideDuration;
    yaw = 0;
}

// The view is the start view times the world's motion: the follow glide's
// shifts and the mouse's turns about the followed cell, which keep the
// followed cell where the start view put the anchor. Turning that motion
// back about the anchor, on the start view's side of it, comes out as the
// unturned view whatever shifts the follow glide adds meanwhile.
void Camera::glideBackFromTurn(double dt) {
    if (turnBackRemaining <= 0.0) return;
    const double step = dt < turnBackRemaining ? dt : turnBackRemaining;
    turnBackRemaining -= step;
    const float degrees = static_cast<float>(-turnBackDegrees * step / glideDuration);
    // In the start view's world the followed cube is always over the cell
    // that view centres.
    const glm::vec3 anchor(static_cast<float>(cellPitch * viewGeometry::startViewCell.x), 0.0f,
                           static_cast<float>(cellPitch * viewGeometry::startViewCell.z));
    glm::mat4 turn = glm::translate(glm::mat4(1.0f), anchor);
    turn = glm::rotate(turn, glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    turn = glm::translate(turn, -anchor);
    const glm::mat4 startView = viewGeometry::startView();
    view = startView * turn * glm::inverse(startView) * view;
}

void Camera::render() {
    uploadUniforms(program);
}

void Camera::uploadUniforms(GLuint target) const {
    const ToonProgramLocations at = toonProgramLocations(target);
    glUniform3fv(at.lightPosition, 1, glm::value_ptr(lightPosition));
    glUniform4fv(at.lightColor, 1, glm::value_ptr(lightColor));
    glUniform4fv(at.ambientColor, 1, glm::value_ptr(ambientColor));
    glUniform4fv(at.specularColor, 1, glm::value_ptr(specularColor));
    glUniformMatrix4fv(at.perspective, 1, GL_FALSE, glm::value_ptr(projection));
    glUniformMatrix4fv(at.view, 1, GL_FALSE, glm::value_ptr(view));
}
