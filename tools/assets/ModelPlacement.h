#pragma once
// How the game places a model, and the way back. Md2Model::load turns the
// model by angle degrees about axis and moves it (the translation lies in
// the turned frame, so it only shifts where the origin lands); an owner may
// then turn it again about the model's own axes; the draw multiplies every
// position by scale and negates its y, but sends the normals as stored.
// Builders make each model as it should stand in the scene (Mesh.h); the
// placement undoes the turns, the scale and the y negation to get the
// numbers the file must hold. Turns keep handedness, and the y negation of
// the file is undone by the draw, so a face that is counter-clockwise in the
// scene is counter-clockwise on screen.

#include <glm/glm.hpp>

#include "scene/SceneModels.h"

namespace assets {

struct ModelPlacement {
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    float angle = 0.0f;  // degrees, as passed to the load
    glm::vec3 turnAxis{0.0f, 0.0f, 1.0f};
    float turnAngle = 0.0f;  // degrees, the owner's Md2Model::rotate after the load; 0 when there is none
    float scale = 1.0f;

    // The whole turn from the file's frame to the scene's: load, then owner.
    glm::mat3 rotation() const;
    // A point of the scene, relative to where the model's origin lands, as
    // the file stores it.
    glm::vec3 filePosition(glm::vec3 scenePosition) const;
    // A scene normal as the file must store it so that the draw sends it.
    glm::vec3 fileNormal(glm::vec3 sceneNormal) const;
};

// How the game places one of its models (where the origin lands aside,
// which the builders take from the same table where they need it).
ModelPlacement placementOf(const SceneModel& placed);

}  // namespace assets
