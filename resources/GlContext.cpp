#include "resources/GlContext.h"

#include "resources/Console.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "resources/GlslEsSource.h"
#endif

namespace {

bool coreProfile = false;
GLuint vertexArray = 0;
GLuint vertexStream = 0;
GLuint indexStream = 0;

#ifdef __EMSCRIPTEN__
// The draft extension of the browser's own WebGL context, asked for at each
// use: a browser that has it answers the same object every time.
EM_JS(int, setWebGlPolygonMode, (int lines), {
    var extension = GLctx.getExtension('WEBGL_polygon_mode');
    if (!extension) return 0;
    extension.polygonModeWEBGL(GLctx.FRONT_AND_BACK, lines ? extension.LINE_WEBGL : extension.FILL_WEBGL);
    return 1;
});
#else
// Drivers that lack the EXT framebuffer entry points (core profiles do not
// list the extension) get the core functions of the same meaning.
template <typename Function>
Function extOrCore(Function ext, Function core) {
    return ext != nullptr ? ext : core;
}
#endif

}  // namespace

void prepareGlContext() {
#ifdef __EMSCRIPTEN__
    // WebGL 2 has no profiles and none of the fixed-function calls: for every
    // decision below it is a core context.
    coreProfile = true;
#else
    GLint profileMask = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profileMask);
    // A context too old to know the query leaves the mask at 0 and raises
    // GL_INVALID_ENUM; such a context is a compatibility one.
    while (glGetError() != GL_NO_ERROR) {
    }
    coreProfile = (profileMask & GL_CONTEXT_CORE_PROFILE_BIT) != 0;
#endif

    // Core profiles draw nothing without a vertex array object bound.
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexStream);
    glGenBuffers(1, &indexStream);
}

bool isCoreProfile() {
    return coreProfile;
}

void reportProfileAndProbe() {
#ifdef __EMSCRIPTEN__
    printMessage("Having a WebGL 2 context (OpenGL ES 3.0): no profiles");
    printMessage("No deprecated operation to try: WebGL has none.\n");
#else
    GLint profile = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    // A context older than 3.2 cannot answer and raises GL_INVALID_ENUM; that
    // error is the query's, and left pending it would answer for the probe.
    while (glGetError() != GL_NO_ERROR) {
    }
    printMessage(profile == 1 ? "Having a core-profile" : "Having a compatibility-profile");

    printMessage("Doing illegal operation (glTranslate) now...");
    glTranslatef(1, 0, 0);
    if (glGetError() != GL_NO_ERROR) {
        printMessage("Illegal operation caused an error message. :)\n");
    } else {
        printMessage("Illegal operation did NOT cause an error message. :(\n");
    }
#endif
}

std::string shaderSourceForContext(const std::string& source) {
#ifdef __EMSCRIPTEN__
    return toGlslEs(source);
#else
    return source;
#endif
}

void bindFragmentOutput(GLuint program, GLuint colorNumber, const char* name) {
#ifdef __EMSCRIPTEN__
    (void)program;
    (void)colorNumber;
    (void)name;
#else
    glBindFragDataLocation(program, colorNumber, name);
#endif
}

void enableFixedFunctionTexturing() {
    if (!coreProfile) glEnable(GL_TEXTURE_2D);
}

void disableFixedFunctionTexturing() {
    if (!coreProfile) glDisable(GL_TEXTURE_2D);
}

GLint clampWrapMode() {
#ifdef __EMSCRIPTEN__
    return GL_CLAMP_TO_EDGE;
#else
    return coreProfile ? GL_CLAMP_TO_EDGE : GL_CLAMP;
#endif
}

void setPolygonModeBothFaces(GLenum mode) {
#ifdef __EMSCRIPTEN__
    if (!setWebGlPolygonMode(mode == GL_LINE ? 1 : 0) && mode == GL_LINE) {
        printMessage("Wireframe is not available: this browser's WebGL lacks WEBGL_polygon_mode.");
    }
#else
    if (coreProfile) {
        glPolygonMode(GL_FRONT_AND_BACK, mode);
    } else {
        glPolygonMode(GL_FRONT, mode);
        glPolygonMode(GL_BACK, mode);
    }
#endif
}

void allocateDepthTexture(int size) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
}

GLuint createDepthOnlyFramebuffer(GLuint depthTexture) {
#ifdef __EMSCRIPTEN__
    const auto genFramebuffers = glGenFramebuffers;
    const auto bindFramebuffer = glBindFramebuffer;
    const auto framebufferTexture2D = glFramebufferTexture2D;
    const auto checkFramebufferStatus = glCheckFramebufferStatus;
#else
    const auto genFramebuffers = extOrCore(glGenFramebuffersEXT, glGenFramebuffers);
    const auto bindFramebuffer = extOrCore(glBindFramebufferEXT, glBindFramebuffer);
    const auto framebufferTexture2D = extOrCore(glFramebufferTexture2DEXT, glFramebufferTexture2D);
    const auto checkFramebufferStatus = extOrCore(glCheckFramebufferStatusEXT, glCheckFramebufferStatus);
#endif
    GLuint framebuffer = 0;
    genFramebuffers(1, &framebuffer);
    bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // glDrawBuffers rather than glDrawBuffer, which OpenGL ES lacks.
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
    glReadBuffer(GL_NONE);
    framebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    if (checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        printMessage("Cannot use Shadow FBO\n");
    }
    bindFramebuffer(GL_FRAMEBUFFER, 0);
    return framebuffer;
}

GLuint streamBuffer() {
    return vertexStream;
}

GLuint indexStreamBuffer() {
    return indexStream;
}

void fillBuffer(GLenum target, GLuint buffer, const void* data, std::size_t bytes, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
    glBindBuffer(target, 0);
}

GLuint createFilledBuffer(GLenum target, const void* data, std::size_t bytes, GLenum usage) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    fillBuffer(target, buffer, data, bytes, usage);
    return buffer;
}
