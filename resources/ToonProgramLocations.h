#pragma once
// Where a program that follows the toon shader's contract (the toon, depth
// and backdrop programs and their instanced forms) takes each of the
// contract's uniforms and vertex inputs; -1 where it has none. A linked
// program's locations never change, so each program is asked once, not
// every frame.

#include <GL/glew.h>

struct ToonProgramLocations {
    GLuint program;
    // Vertex inputs.
    GLint vertex;
    GLint normal;
    GLint texture;
    // Uniforms.
    GLint model;
    GLint view;
    GLint perspective;
    GLint shadowTextureMatrix;
    GLint colorTexture;
    GLint shadowMap;
    GLint lightPosition;
    GLint lightColor;
    GLint ambientColor;
    GLint specularColor;
};

// A copy: the table behind it may move as programs are added.
ToonProgramLocations toonProgramLocations(GLuint program);
// Whoever deletes a program that was asked about calls this first, since GL
// may give its name to a new program.
void forgetToonProgramLocations(GLuint program);
