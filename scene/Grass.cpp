#include "scene/Grass.h"

#include "resources/ResourceManager.h"

Grass::Grass() {
    model.load("models//damSphere4.md2", "textures//20071003_staudamm_3_v.tga", glm::vec3(1.0f, 0.0f, 0.0f), 60.0f,
               glm::vec3(50.0f, 0.0f, 0.0f), 7.0f);
    model.rotate(180.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    program = ResourceManager::instance().program("toon_shader");
}

Grass::~Grass() {
    model.release();
}

void Grass::update(double) {
}

void Grass::render() {
    model.draw(program);
}
