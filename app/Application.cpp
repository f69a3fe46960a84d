#include "app/Application.h"

#include <GL/glew.h>

#include <cstdlib>
#include <string>

#include "platform/Glfw2.h"
#include "resources/Console.h"
#include "resources/GlContext.h"

namespace {

constexpr int windowWidth = 1024;
constexpr int windowHeight = 768;
constexpr int depthBits = 24;
constexpr int stencilBits = 8;

bool openGameWindow() {
    return glfw2::openWindow(windowWidth, windowHeight, 0, 0, 0, 0, depthBits, stencilBits, glfw2::WINDOW) != 0;
}

}  // namespace

Application::~Application() {
    glfw2::terminate();
}

void Application::init() {
    openWindowAndContext();
    reportContext();
    setGlobalGlState();
}

void Application::openWindowAndContext() {
    if (!glfw2::init()) {
        printMessage("Could not init GLFW!");
        std::exit(1);
    }
    printMessage("GLFW initialized");

    glfw2::openWindowHint(glfw2::WINDOW_NO_RESIZE, 1);
    glfw2::openWindowHint(glfw2::OPENGL_VERSION_MAJOR, 3);
    glfw2::openWindowHint(glfw2::OPENGL_VERSION_MINOR, 0);
    glfw2::openWindowHint(glfw2::OPENGL_PROFILE, glfw2::OPENGL_CORE_PROFILE);
    if (openGameWindow()) {
        printMessage("OpenGL 3.0 forward compatible context created");
    } else {
        // Hints are forgotten by every open request, so this one asks for a
        // default context in a resizable window.
        glfw2::openWindowHint(glfw2::OPENGL_FORWARD_COMPAT, 0);
        if (!openGameWindow()) {
            printMessage("Failed to create OpenGL window!");
            glfw2::terminate();
            std::exit(1);
        }
        printMessage("OpenGL backward compatible context created");
    }
    glfw2::setWindowTitle("Tumbleford");

    // Core profiles list extensions differently; without this GLEW skips
    // entry points the context does have.
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) {
        printMessage("Could not init GLEW!");
        std::exit(1);
    }
    printMessage("GLEW initialized");
    // glewInit's own extension query raises GL_INVALID_ENUM in a core profile;
    // that error is GLEW's, and left pending it would be blamed on the probe
    // or the first frame.
    prepareGlContext();
}

void Application::reportContext() {
    printMessage("\nTesting:");
    const GLubyte* version = glGetString(GL_VERSION);
    printMessage(std::string("OpenGL Version: ") + (version ? reinterpret_cast<const char*>(version) : ""));
    GLint profile = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    // A context that cannot answer leaves an error; it is not the probe's.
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
}

void Application::setGlobalGlState() {
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    // These go to the default texture object, which only a compatibility
    // context has; a core profile would refuse them with an error.
    if (!isCoreProfile()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
}

void Application::update() {
}

void Application::render() {
    glViewport(0, 0, windowWidth, windowHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glfw2::swapBuffers();
}
