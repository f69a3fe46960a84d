/*
 * Loads the bird's placed model with the shared toon program, then animates and circles it on each
 * update.
 */
#include "scene/Bird.h"

#include "resources/ResourceManager.h"
#include "scene/SceneModels.h"

Bird::Bird() {
    loadPlaced(model, sceneModels::bird);
    program = ResourceManager::instance().program("toon_shader");
}

Bird::~Bird() {
    model.release();
}

void Bird::update(double dt) {
    model.animate(dt);
    // A 0.02 s frame turns it 0.1 degrees.
    const double degrees = flightDegreesPerSecond * dt;
    model.rotateAround(flightPivot, static_cast<float>(degrees), flightAxis);
}

void Bird::render() {
    model.draw(program);
}
