#pragma once
// The one top-level object: opens the window and context, builds the scene,
// advances it and draws each frame with a shadow map. The constructor makes
// no GL or GLFW call; init() does the real work and ends the process with
// exit code 1 on a fatal start-up failure.

class Application {
public:
    Application() = default;
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void init();
    void update();
    void render();

private:
    void openWindowAndContext();
    void reportContext();
    void setGlobalGlState();
};
