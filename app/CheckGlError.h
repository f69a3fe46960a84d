#pragma once

#include <GL/glew.h>

#include <string>

// The console text for an OpenGL error code.
const char* glErrorMessage(GLenum error);

// Reads one pending OpenGL error and, if there was one, prints the tag and
// its message on two lines. Further pending errors stay for later checks.
void checkGlError(std::string tag);
