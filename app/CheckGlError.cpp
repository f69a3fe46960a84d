/*
 * Turns a pending OpenGL error into console text: checkGlError takes one error code off GL's queue
 * and, only when there is one, prints the caller's tag and the message glErrorMessage picks for
 * it.
 */
#include "app/CheckGlError.h"

#include "resources/Console.h"

const char* glErrorMessage(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM:
            return "GL: enum argument out of range.";
        case GL_INVALID_VALUE:
            return "GL: Numeric argument out of range.";
        case GL_INVALID_OPERATION:
            return "GL: Operation illegal in current state.";
        case GL_OUT_OF_MEMORY:
            return "GL: Not enough memory left to execute command.";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL: Framebuffer object is not complete.";
        default:
            // Any code outside the five cases, such as a stack error from a compatibility context,
            // gets this generic text.
            return "GL: Unknown error.";
    }
}

void checkGlError(std::string tag) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    printMessage(tag);
    printMessage(glErrorMessage(error));
}
