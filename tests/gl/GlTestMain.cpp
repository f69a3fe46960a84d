/*
 * Creates the GL tests' one shared Application, with windows set hidden before it starts, runs
 * every test against it, then deletes it; testApplication hands it out.
 */
#include <gtest/gtest.h>

#include "app/Application.h"
#include "platform/Glfw2.h"
#include "tests/gl/GlTestApplication.h"

namespace {
Application* application = nullptr;
}

Application& testApplication() {
    return *application;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    glfw2::setHiddenWindows(true);
    application = new Application();
    application->init();
    const int result = RUN_ALL_TESTS();
    delete application;
    return result;
}
