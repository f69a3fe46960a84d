/*
 * Maps scene points and normals back into a model file's frame by undoing the game's turns, scale
 * and y negation.
 */
#include "tools/assets/ModelPlacement.h"

#include <glm/gtc/matrix_transform.hpp>

namespace assets {

glm::mat3 ModelPlacement::rotation() const {
    glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(angle), axis);
    // glm::rotate multiplies on the right, so the owner's turn acts first on file coordinates and
    // the load's turn second.
    if (turnAngle != 0.0f) turn = glm::rotate(turn, glm::radians(turnAngle), turnAxis);
    return glm::mat3(turn);
}

glm::vec3 ModelPlacement::filePosition(glm::vec3 scenePosition) const {
    // The inverse of a rotation is its transpose.
    const glm::vec3 drawn = glm::transpose(rotation()) * scenePosition / scale;
    // Negated because the draw negates y again; normals skip both this and the scale.
    return glm::vec3(drawn.x, -drawn.y, drawn.z);
}

glm::vec3 ModelPlacement::fileNormal(glm::vec3 sceneNormal) const {
    return glm::transpose(rotation()) * sceneNormal;
}

ModelPlacement placementOf(const SceneModel& placed) {
    return {placed.axis, placed.angle, placed.turnAxis, placed.turnAngle, placed.scale};
}

}  // namespace assets
