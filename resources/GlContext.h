#pragma once
// What the current OpenGL context allows. The game asks for a core profile
// first and falls back to a compatibility one; a few fixed-function calls
// exist only in the latter, and in a core profile they would raise an error
// on every call. These helpers issue them only where they mean something and
// use the core equivalent elsewhere.
//
// The browser build's WebGL 2 context (OpenGL ES 3.0) is treated as a core
// one, and what it lacks beyond that is handled here too, so that the rest
// of the game makes the same calls in every build.

#include <GL/glew.h>

#include <cstddef>

#include <string>

// Call once the context is current and GLEW is initialised: reads the
// profile and binds the one vertex array object every draw uses.
void prepareGlContext();

bool isCoreProfile();

// The console's report on the context after its version line: the profile,
// then the deprecated call that a core profile must refuse, and whether it
// did. A WebGL context has neither profiles nor deprecated calls, and says so.
void reportProfileAndProbe();

// The shader's text as this context's compiler takes it: as written on the
// desktop, rewritten to GLSL ES 3.00 on the web.
std::string shaderSourceForContext(const std::string& source);

// Binds a fragment shader output to a colour number before linking. GLSL ES
// has no such binding; a program with one output writes colour 0 there.
void bindFragmentOutput(GLuint program, GLuint colorNumber, const char* name);

// glEnable / glDisable(GL_TEXTURE_2D), only in a compatibility context.
void enableFixedFunctionTexturing();
void disableFixedFunctionTexturing();

// GL_CLAMP where it exists, else its nearest core relative GL_CLAMP_TO_EDGE.
GLint clampWrapMode();

// Front and back polygon mode: two calls in a compatibility context, one
// GL_FRONT_AND_BACK call in a core one (the only face it accepts there). On
// the web only the WEBGL_polygon_mode extension has it; without the
// extension a request for lines says on the console that wireframe is not
// available, and nothing changes.
void setPolygonModeBothFaces(GLenum mode);

// Gives the bound 2D texture a size x size depth image of 24 bits, the sized
// format that both desktop GL and WebGL 2 take for a depth attachment.
void allocateDepthTexture(int size);

// A framebuffer that writes depth only, into depthTexture, and reads
// nothing; reports on the console when the driver cannot use it. Leaves the
// window's framebuffer bound.
GLuint createDepthOnlyFramebuffer(GLuint depthTexture);

// The buffer objects that per-draw vertex arrays and their triangle indices
// are streamed through: two, since WebGL never lets one buffer serve both.
GLuint streamBuffer();
GLuint indexStreamBuffer();

// A new store of bytes of data for buffer, used as usage says; leaves target
// with no buffer bound. Streamed data takes a new store each time
// (orphaning): the driver need not wait for draws still reading the old one.
void fillBuffer(GLenum target, GLuint buffer, const void* data, std::size_t bytes, GLenum usage);
// A new buffer object, filled so.
GLuint createFilledBuffer(GLenum target, const void* data, std::size_t bytes, GLenum usage);
