#pragma once
// The world sphere: one large textured model around the whole scene, seen
// from inside as the backdrop. It never moves and casts no shadow.

#include <GL/glew.h>

#include "md2/Md2Model.h"
#include "scene/GameObject.h"

class Grass : public GameObject {
public:
    Grass();
    ~Grass() override;
    Grass(const Grass&) = delete;
    Grass& operator=(const Grass&) = delete;

    void update(double dt) override;
    void render() override;

    Md2Model model;
    GLuint program = 0;
};
