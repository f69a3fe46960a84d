#pragma once
// A decorative bird that flaps its wings while flying an endless horizontal
// circle above the board at 5 degrees per second. Its model is drawn in both
// passes; the shadow pass reads it directly.

#include <GL/glew.h>

#include <glm/glm.hpp>

#include "md2/Md2Model.h"
#include "scene/GameObject.h"

class Bird : public GameObject {
public:
    Bird();
    ~Bird() override;
    Bird(const Bird&) = delete;
    Bird& operator=(const Bird&) = delete;

    void update(double dt) override;
    void render() override;

    Md2Model model;
    GLuint program = 0;
    // In the model's own frame, which its load turned by -90 degrees about x:
    // the axis points straight down in the world.
    glm::vec3 flightPivot{-50.0f, -50.0f, 0.0f};
    glm::vec3 flightAxis{0.0f, 0.0f, -1.0f};

    static constexpr double flightDegreesPerSecond = 5.0;
};
