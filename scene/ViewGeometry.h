#pragma once
// The main pass's projection and view, and the light's, as plain matrices:
// the Camera starts from these, and the level tool frames boards with the
// very same numbers. World y is up, the board lies in y = 0; angles are in
// degrees, converted where GLM is called.

#include <glm/glm.hpp>

#include "board/GridCell.h"

namespace viewGeometry {

constexpr int windowWidth = 1024;
constexpr int windowHeight = 768;

glm::mat4 mainProjection();
// An eye at (0, 40, 40) looking down at 45 degrees at the world origin.
glm::mat4 startView();
glm::vec3 lightPosition();
glm::mat4 lightProjection();
glm::mat4 lightView();

// The view once the camera, which began following cube A on cell anchor,
// has glided after it to cell: every glide shifts the scene by the world
// distance the cube moved, the other way, so the cube keeps its place on
// screen. No mouse turn.
glm::mat4 viewSettledOn(GridCell anchor, GridCell cell);

// Window pixels of a world point, x to the right and y down from the top
// left corner; a point behind the eye has no place on screen.
struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
    bool behind = false;
};
ScreenPoint project(const glm::mat4& view, glm::vec3 world);
glm::vec3 eyeOf(const glm::mat4& view);

}  // namespace viewGeometry
