#pragma once
// What the current OpenGL context allows. The game asks for a core profile
// first and falls back to a compatibility one; a few fixed-function calls
// exist only in the latter, and in a core profile they would raise an error
// on every call. These helpers issue them only where they mean something and
// use the core equivalent elsewhere.

#include <GL/glew.h>

// Call once the context is current and GLEW is initialised: reads the
// profile and binds the one vertex array object every draw uses.
void prepareGlContext();

bool isCoreProfile();

// glEnable / glDisable(GL_TEXTURE_2D), only in a compatibility context.
void enableFixedFunctionTexturing();
void disableFixedFunctionTexturing();

// GL_CLAMP where it exists, else its nearest core relative GL_CLAMP_TO_EDGE.
GLint clampWrapMode();

// Front and back polygon mode: two calls in a compatibility context, one
// GL_FRONT_AND_BACK call in a core one (the only face it accepts there).
void setPolygonModeBothFaces(GLenum mode);

// The buffer objects that per-draw vertex arrays and their triangle indices
// are streamed through: two, since WebGL never lets one buffer serve both.
GLuint streamBuffer();
GLuint indexStreamBuffer();
