#include "scene/Bird.h"

#include "resources/ResourceManager.h"

Bird::Bird() {
    model.load("models//bird//bird_final.md2", "models//bird//bird_final.tga", glm::vec3(1.0f, 0.0f, 0.0f), -90.0f,
               glm::vec3(20.0f, 0.0f, 20.0f), 0.005f);
    program = ResourceManager::instance().program("toon_shader");
}

Bird::~Bird() {
    model.release();
}

void Bird::update(double dt) {
    model.animate(dt);
    const double degrees = flightDegreesPerSecond * dt;
    model.rotateAround(flightPivot, static_cast<float>(degrees), flightAxis);
}

void Bird::render() {
    model.draw(program);
}
