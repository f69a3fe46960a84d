#pragma once
// A model that never animates (a tile, a cube of the block, the world
// sphere): what a Md2Model is to its owner, but it keeps only its texture and
// matrix and draws the mesh it shares with every other object showing the
// same file at the same scale. Copying one shares the mesh.

#include <GL/glew.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "md2/Md2StaticMesh.h"

class Md2StaticModel {
public:
    // 0 on success, 1 when the file cannot be read or is not a sound MD2 file;
    // on failure mesh, texture and matrix stay as they were. Needs the GL
    // context.
    std::int32_t load(const char* modelPath, const char* texturePath, glm::vec3 axis, float angle,
                      glm::vec3 translation, float scale);
    // Nothing while no load has succeeded. program must be current:
    // "toon_shader" for draw, "first_pass" for drawDepth.
    void draw(GLuint program) const;
    void drawDepth(GLuint program) const;
    // draw, leaving out what cannot reach a pixel under clipFromWorld
    // (Md2StaticMesh::drawInView).
    void drawInView(GLuint program, const glm::mat4& clipFromWorld, Md2ViewRanges& view) const;

    void setModelMatrix(glm::mat4 m) { modelMatrix = m; }
    void rotate(float angle, glm::vec3 axis);
    // modelMatrix × translate(pivot) × rotate(angle, axis) × translate(-pivot).
    void rotateAround(glm::vec3 pivot, float angle, glm::vec3 axis);
    void setTexture(const char* path);

    std::shared_ptr<const Md2StaticMesh> mesh;
    GLuint texture = 0;
    glm::mat4 modelMatrix{1.0f};
};
