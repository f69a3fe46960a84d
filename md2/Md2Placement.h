#pragma once
// Where a model stands: the matrix arithmetic every model shares, animated
// or not, so that the same placement gives the same matrix bit for bit.
// Angles in degrees.

#include <glm/glm.hpp>

// R × T after a load: a vertex p goes to R × (p + translation).
glm::mat4 md2PlacementMatrix(glm::vec3 axis, float angle, glm::vec3 translation);
// m × rotate(angle, axis).
glm::mat4 md2Rotated(const glm::mat4& m, float angle, glm::vec3 axis);
// m × translate(pivot) × rotate(angle, axis) × translate(-pivot); pivot is a
// point in the model's own frame.
glm::mat4 md2RotatedAround(const glm::mat4& m, glm::vec3 pivot, float angle, glm::vec3 axis);
