/*
 * Gives each static model its own texture and matrix over a mesh obtained from
 * Md2StaticMesh::shared. Draws forward to that mesh and do nothing until a load has set it.
 */
#include "md2/Md2StaticModel.h"

#include "md2/Md2Placement.h"
#include "resources/ResourceManager.h"

std::int32_t Md2StaticModel::load(const char* modelPath, const char* texturePath, glm::vec3 axis, float angle,
                                  glm::vec3 translation, float scale) {
    std::shared_ptr<const Md2StaticMesh> loaded = Md2StaticMesh::shared(modelPath, scale);
    if (!loaded) return 1;
    mesh = std::move(loaded);
    texture = ResourceManager::instance().texture(texturePath);
    // A successful load rebuilds modelMatrix from scratch, dropping earlier rotations. Scale stays
    // out of the matrix because the shared mesh already holds scaled corners.
    modelMatrix = md2PlacementMatrix(axis, angle, translation);
    return 0;
}

void Md2StaticModel::draw(GLuint program) const {
    if (mesh) mesh->draw(program, texture, modelMatrix);
}

void Md2StaticModel::drawInView(GLuint program, const glm::mat4& clipFromWorld, Md2ViewRanges& view) const {
    if (mesh) mesh->drawInView(program, texture, modelMatrix, clipFromWorld, view);
}

void Md2StaticModel::drawDepth(GLuint program) const {
    if (mesh) mesh->drawDepth(program, modelMatrix);
}

void Md2StaticModel::rotate(float angle, glm::vec3 axis) {
    // The rotation is post-multiplied, so the turn is about the model's own origin and axes.
    modelMatrix = md2Rotated(modelMatrix, angle, axis);
}

void Md2StaticModel::rotateAround(glm::vec3 pivot, float angle, glm::vec3 axis) {
    modelMatrix = md2RotatedAround(modelMatrix, pivot, angle, axis);
}

void Md2StaticModel::setTexture(const char* path) {
    texture = ResourceManager::instance().texture(path);
}
