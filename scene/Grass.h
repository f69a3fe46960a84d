#pragma once
// The world sphere: one large textured model around the whole scene, seen
// from inside as the backdrop. It never moves and casts no shadow. It draws
// with a program of its own that computes only what the toon shader gives a
// backdrop (the toon program itself when that one cannot be built), so its
// caller makes that program current and gives it the camera's uniforms.

#include <GL/glew.h>

#include <glm/glm.hpp>

#include "md2/Md2StaticModel.h"
#include "scene/GameObject.h"

class Grass : public GameObject {
public:
    Grass();
    ~Grass() override;
    Grass(const Grass&) = delete;
    Grass& operator=(const Grass&) = delete;

    void update(double dt) override;
    void render() override;
    // render, leaving out the parts of the sphere outside the view that
    // clipFromWorld (projection × view) gives.
    void renderInView(const glm::mat4& clipFromWorld);

    Md2StaticModel model;
    GLuint program = 0;
    // Built here, so deleted here; 0 when the toon program stands in.
    GLuint ownProgram = 0;

private:
    Md2ViewRanges lastView;
};
