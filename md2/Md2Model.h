#pragma once
// One loaded, animatable, drawable MD2 model with its texture, pose,
// animation state, model matrix and scale. Embedded by value in its owners,
// never copied; owners call release() when they are destroyed. Angles are in
// degrees, times in seconds.
//
// Interface fixed here; the parsing, blending and corner-array building it
// relies on live in GL-free files of this folder.

#include <GL/glew.h>

#include <cstdint>
#include <glm/glm.hpp>

#include "md2/Md2Format.h"

class Md2Model {
public:
    Md2Model() = default;
    Md2Model(const Md2Model&) = delete;
    Md2Model& operator=(const Md2Model&) = delete;

    // 0 on success, 1 when the file cannot be read or is not a sound MD2 file
    // (the model is then left as it was).
    std::int32_t load(const char* modelPath, const char* texturePath, glm::vec3 axis, float angle,
                      glm::vec3 translation, float scale);
    void release();
    void decodeFrame(int frameIndex);

    void animate(double dt);
    void interpolate(float fraction, int nextFrame, int frame);
    void draw(GLuint program);
    void drawDepth(GLuint program);

    void setModelMatrix(glm::mat4 m);
    void rotate(float angle, glm::vec3 axis);
    void rotateAround(glm::vec3 pivot, float angle, glm::vec3 axis);
    void setTexture(const char* path);

    // Fields in the record's order; see Md2Format.h for the table types.
    std::uint8_t* fileData = nullptr;
    std::size_t fileSize = 0;
    Md2Header header{};
    Md2TexCoord* texCoords = nullptr;
    Md2Triangle* triangles = nullptr;
    Md2Frame* frames = nullptr;
    Md2Vertex* vertices = nullptr;
    GLuint texture = 0;
    std::int32_t currentFrame = 0;
    double frameTime = 0.0;
    glm::mat4 modelMatrix{1.0f};
    float scale = 1.0f;
};
