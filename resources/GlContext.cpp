#include "resources/GlContext.h"

namespace {

bool coreProfile = false;
GLuint vertexArray = 0;
GLuint vertexStream = 0;
GLuint indexStream = 0;

}  // namespace

void prepareGlContext() {
    GLint profileMask = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profileMask);
    // A context too old to know the query leaves the mask at 0 and raises
    // GL_INVALID_ENUM; such a context is a compatibility one.
    while (glGetError() != GL_NO_ERROR) {
    }
    coreProfile = (profileMask & GL_CONTEXT_CORE_PROFILE_BIT) != 0;

    // Core profiles draw nothing without a vertex array object bound.
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexStream);
    glGenBuffers(1, &indexStream);
}

bool isCoreProfile() {
    return coreProfile;
}

void enableFixedFunctionTexturing() {
    if (!coreProfile) glEnable(GL_TEXTURE_2D);
}

void disableFixedFunctionTexturing() {
    if (!coreProfile) glDisable(GL_TEXTURE_2D);
}

GLint clampWrapMode() {
    return coreProfile ? GL_CLAMP_TO_EDGE : GL_CLAMP;
}

void setPolygonModeBothFaces(GLenum mode) {
    if (coreProfile) {
        glPolygonMode(GL_FRONT_AND_BACK, mode);
    } else {
        glPolygonMode(GL_FRONT, mode);
        glPolygonMode(GL_BACK, mode);
    }
}

GLuint streamBuffer() {
    return vertexStream;
}

GLuint indexStreamBuffer() {
    return indexStream;
}
