#pragma once
// Shader programs the game builds for itself, besides the two whose build
// reports the console shows: compiled and linked without a word on success.
// Every fragment shader of the game writes "fragColor".

#include <GL/glew.h>

#include <string>
#include <vector>

struct AttributeBinding {
    GLuint location;
    const char* name;
};

// A variant of a vertex shader made from its one source: the first `from`
// replaced by `to`. Empty `from` leaves the source as it is.
struct ShaderEdit {
    std::string from;
    std::string to;
};

// The linked program, or 0 with *reason set to one line: the file that could
// not be read, an edit that finds nothing to replace, or the first line of
// the driver's log.
GLuint buildQuietProgram(const std::string& vertexPath, const std::string& fragmentPath,
                         const std::vector<AttributeBinding>& attributes, std::string* reason,
                         const ShaderEdit& vertexEdit = {});
