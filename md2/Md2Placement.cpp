/*
 * Builds placement matrices by post-multiplying glm transforms, so each added step acts in the
 * model's own frame, inside whatever m already holds.
 */
#include "md2/Md2Placement.h"

#include <glm/gtc/matrix_transform.hpp>

glm::mat4 md2PlacementMatrix(glm::vec3 axis, float angle, glm::vec3 translation) {
    glm::mat4 m(1.0f);
    m = glm::rotate(m, glm::radians(angle), axis);
    return glm::translate(m, translation);
}

glm::mat4 md2Rotated(const glm::mat4& m, float angle, glm::vec3 axis) {
    return glm::rotate(m, glm::radians(angle), axis);
}

// The pivot maps to itself, so the model turns about that point.
glm::mat4 md2RotatedAround(const glm::mat4& m, glm::vec3 pivot, float angle, glm::vec3 axis) {
    glm::mat4 turned = glm::translate(m, pivot);
    turned = glm::rotate(turned, glm::radians(angle), axis);
    return glm::translate(turned, -pivot);
}
