// Frame cost of the real game on the first board, under Xvfb.
//
// Absolute times on shared machines move a lot between runs, so each round
// times the game's frames and, right after, a floor: the same two passes
// with nothing drawn (bind the shadow framebuffer, clear depth, bind the
// window, clear, poll, swap). The report is the median over the rounds of
// the game's time per frame as a ratio to the floor's, with frames per
// second and CPU milliseconds per frame beside it. Also prints the start-up
// time to the first frame with the whole level pack.
//
// Usage: FrameBench [DATADIR] [--frames N] [--rounds R]

#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Application.h"
#include "platform/Glfw2.h"

namespace {

struct Cost {
    double wallMs = 0.0;
    double cpuMs = 0.0;
};

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <typename Frame>
Cost perFrame(int frames, Frame frame) {
    glFinish();
    const double wallStart = wallSeconds();
    const double cpuStart = cpuSeconds();
    for (int i = 0; i < frames; ++i) frame();
    glFinish();
    return {(wallSeconds() - wallStart) * 1000.0 / frames, (cpuSeconds() - cpuStart) * 1000.0 / frames};
}

// The two passes with nothing in them.
void floorFrame(const Application& application) {
    glBindFramebuffer(GL_FRAMEBUFFER, application.shadowFramebuffer);
    glViewport(0, 0, Application::shadowMapSize, Application::shadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Application::windowWidth, Application::windowHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glfw2::swapBuffers();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

// Kept out of line so that an instruction count can be limited to it
// (valgrind --tool=callgrind --toggle-collect=measureGameFrames).
__attribute__((noinline)) void measureGameFrames(Application& application, int frames) {
    for (int i = 0; i < frames; ++i) {
        application.update();
        application.render();
    }
}

int main(int argc, char** argv) {
    std::string dataDir = TUMBLEFORD_DATA_DIR;
    int frames = 60;
    int rounds = 7;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else {
            dataDir = argv[i];
        }
    }
    std::filesystem::current_path(dataDir);

    const auto startupBegin = std::chrono::steady_clock::now();
    Application* application = new Application();
    application->init();
    application->update();
    application->render();
    glFinish();
    const double startupMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startupBegin).count();

    if (rounds == 1) {
        // An instruction count: the game's frames only, nothing to compare.
        measureGameFrames(*application, frames);
        delete application;
        return 0;
    }

    std::vector<double> ratios, gameWall, gameCpu, floorWall, floorCpu;
    for (int round = 0; round < rounds; ++round) {
        const Cost game = perFrame(frames, [&] {
            application->update();
            application->render();
        });
        const Cost floor = perFrame(frames, [&] { floorFrame(*application); });
        ratios.push_back(game.wallMs / floor.wallMs);
        gameWall.push_back(game.wallMs);
        gameCpu.push_back(game.cpuMs);
        floorWall.push_back(floor.wallMs);
        floorCpu.push_back(floor.cpuMs);
    }
    delete application;

    std::printf("start-up to first frame: %.0f ms (whole level pack)\n", startupMs);
    std::printf("game frame:  %.2f ms wall (%.0f fps), %.2f ms CPU\n", median(gameWall), 1000.0 / median(gameWall),
                median(gameCpu));
    std::printf("floor frame: %.2f ms wall (%.0f fps), %.2f ms CPU\n", median(floorWall),
                1000.0 / median(floorWall), median(floorCpu));
    std::printf("game / floor: %.2f (median of %d rounds of %d frames)\n", median(ratios), rounds, frames);
    return 0;
}
