// Frame cost of the real game on the first board, under Xvfb.
//
// Absolute times on shared machines move a lot between runs, so each round
// times the game's frames and, right after, a floor: the same two passes
// with nothing drawn (bind the shadow framebuffer, clear depth, bind the
// window, clear, poll, swap). The report is the median over the rounds of
// the game's time per frame as a ratio to the floor's, with frames per
// second and CPU milliseconds per frame beside it. The same rounds also time
// the frame with its main pass drawn as it was first drawn (one program,
// blending throughout, the world sphere in the middle), so the economical
// pass is measured against it side by side, and so is the game's frame with
// its sound playing (the ambient loop, and a landing cue every
// cueEveryFrames frames, about as often as rolls can land) against the same
// frame with no sound device open. Also prints the start-up time
// to the first frame with the whole level pack and the heap allocations a
// frame makes on the main thread (the driver's included).
//
// The sound goes to OpenAL Soft's default device; bench/frame_bench.sh gives
// it the file-writing one, so that a machine without a sound card mixes too.
//
// Usage: FrameBench [DATADIR] [--frames N] [--rounds R] [--sound]
// (--rounds 1: only the game's frames, for an instruction count; --sound:
// with the sound playing)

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
#include "audio/SoundCues.h"
#include "platform/Glfw2.h"

namespace {

// Counted by the allocation functions below while set, on this thread only:
// the rasterizer's own threads allocate on their own schedule.
thread_local bool countingAllocations = false;
std::size_t allocationsCounted = 0;

}  // namespace

// Every allocation of the process passes through these, the C++ runtime's
// operator new and the GL driver's included.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);

extern "C" void* malloc(std::size_t size) {
    if (countingAllocations) ++allocationsCounted;
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) {
    if (countingAllocations) ++allocationsCounted;
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) {
    if (countingAllocations) ++allocationsCounted;
    return __libc_realloc(block, size);
}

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

// A landing's cue every so many frames: at 75 frames per second, a little
// more often than rolls of 0.2 s can land.
constexpr int cueEveryFrames = 12;

void gameFrame(Application& application, int index) {
    if (index % cueEveryFrames == 0) application.sound.play(SoundCue::WoodLanding);
    application.update();
    application.render();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

// Kept out of line so that an instruction count can be limited to it
// (valgrind --tool=callgrind --toggle-collect=measureGameFrames).
__attribute__((noinline)) void measureGameFrames(Application& application, int frames) {
    for (int i = 0; i < frames; ++i) gameFrame(application, i);
}

int main(int argc, char** argv) {
    std::string dataDir = TUMBLEFORD_DATA_DIR;
    int frames = 60;
    int rounds = 7;
    bool withSound = false;  // for an instruction count: the rounds open and close it themselves
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--sound") == 0) {
            withSound = true;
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
        if (withSound) application->sound.open(false);
        measureGameFrames(*application, frames);
        delete application;
        return 0;
    }

    // Opened once to see whether there is a device at all; each round then
    // opens it for its frames with sound and closes it after them.
    application->sound.open(false);
    const bool soundAudible = application->sound.audible();
    application->sound.close();

    std::vector<double> ratios, gameWall, gameCpu, floorWall, floorCpu, againstDesigned, withSoundRatios, soundOnOff;
    for (int round = 0; round < rounds; ++round) {
        int frame = 0;
        const Cost game = perFrame(frames, [&] { gameFrame(*application, frame++); });
        const Cost floor = perFrame(frames, [&] { floorFrame(*application); });
        application->economicalMainPass = false;
        const Cost designed = perFrame(frames, [&] {
            application->update();
            application->render();
        });
        application->economicalMainPass = true;
        if (soundAudible) {
            application->sound.open(false);
            frame = 0;
            const Cost withSound = perFrame(frames, [&] { gameFrame(*application, frame++); });
            application->sound.close();
            withSoundRatios.push_back(withSound.wallMs / floor.wallMs);
            soundOnOff.push_back(withSound.wallMs / game.wallMs);
        }
        ratios.push_back(game.wallMs / floor.wallMs);
        againstDesigned.push_back(game.wallMs / designed.wallMs);
        gameWall.push_back(game.wallMs);
        gameCpu.push_back(game.cpuMs);
        floorWall.push_back(floor.wallMs);
        floorCpu.push_back(floor.cpuMs);
    }

    // Frames past the first few, once every cache has what it keeps.
    countingAllocations = true;
    measureGameFrames(*application, frames);
    countingAllocations = false;
    delete application;

    std::printf("start-up to first frame: %.0f ms (whole level pack)\n", startupMs);
    std::printf("game frame:  %.2f ms wall (%.0f fps), %.2f ms CPU\n", median(gameWall), 1000.0 / median(gameWall),
                median(gameCpu));
    std::printf("floor frame: %.2f ms wall (%.0f fps), %.2f ms CPU\n", median(floorWall),
                1000.0 / median(floorWall), median(floorCpu));
    std::printf("game / floor: %.2f (median of %d rounds of %d frames)\n", median(ratios), rounds, frames);
    std::printf("game / first design's main pass: %.2f (median of the same rounds; per round:", median(againstDesigned));
    for (double ratio : againstDesigned) std::printf(" %.2f", ratio);
    std::printf(")\n");
    if (soundAudible) {
        std::printf("game / floor with sound: %.2f (median of the same rounds; per round:", median(withSoundRatios));
        for (double ratio : withSoundRatios) std::printf(" %.2f", ratio);
        std::printf(")\ngame / floor without sound, per round:");
        for (double ratio : ratios) std::printf(" %.2f", ratio);
        std::printf("\ngame with sound / without: %.2f (median; per round:", median(soundOnOff));
        for (double ratio : soundOnOff) std::printf(" %.2f", ratio);
        std::printf(")\n");
    } else {
        std::printf("game with sound: not measured, no sound device\n");
    }
    std::printf("heap allocations per frame on the main thread: %.1f\n",
                static_cast<double>(allocationsCounted) / frames);
    return 0;
}
