#include <cstdlib>

#include "app/Application.h"
#include "app/CheckGlError.h"
#include "platform/Glfw2.h"

int main() {
    Application* application = new Application();
    application->init();
    do {
        application->update();
        checkGlError("update");
        application->render();
        checkGlError("render");
    } while (!glfw2::getKey(GLFW_KEY_ESCAPE) && glfw2::getWindowParam(glfw2::OPENED));
    delete application;
    std::exit(0);
}
