// Frame cost of the real game on the first board, under Xvfb.
//
// Absolute times on shared machines move a lot between runs, so each round
// times, one after the other: the game's frames; a floor, the same two
// passes with nothing drawn (bind the shadow framebuffer, clear depth, bind
// the window, clear, poll, swap); a reference, the same scene drawn by the
// bench's own lean renderer (ReferenceFrame.h); and the game's frame with
// its main pass drawn as it was first drawn (one program, blending
// throughout, the world sphere in the middle). The report gives the medians
// over the rounds and each round's ratios of the game to the others. Also
// prints the start-up to the first frame, phase by phase, with the whole
// level pack; resident memory after it; and the heap allocations a frame
// makes on the main thread (the driver's included, and those through C++
// new apart).
//
// The same rounds also time the game's frame with the window, and the
// picture following it, at 1920 x 1080 and 2560 x 1440 (2.64 and 4.69 times
// the pixels), against the design's 1024 x 768.
//
// The same rounds time the game's frame with its sound playing (the ambient
// loop, and a landing cue every cueEveryFrames frames, about as often as
// rolls can land) against the same frame with no sound device open. The
// sound goes to OpenAL Soft's default device; bench/frame_bench.sh gives it
// the file-writing one, so that a machine without a sound card mixes too.
//
// Usage: FrameBench [DATADIR] [--frames N] [--rounds R] [--count game|reference|floor] [--sound]
// --count plays only N frames of that kind (after one of each), for an
// instruction count or a call trace limited to them; --sound with the
// sound playing.

#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "app/Application.h"
#include "audio/SoundCues.h"
#include "bench/ReferenceFrame.h"
#include "platform/Glfw2.h"

namespace {

// Counted by the allocation functions below while set, on this thread only:
// the rasterizer's own threads allocate on their own schedule.
thread_local bool countingAllocations = false;
std::size_t allocationsCounted = 0;
// Of those, the ones made through C++ new: the game's own and its library's,
// since the driver is written in C.
std::size_t newCounted = 0;

}  // namespace

// Every allocation of the process passes through these, the C++ runtime's
// operator new and the GL driver's included.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);
extern "C" void __libc_free(void* block);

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

void* operator new(std::size_t size) {
    if (countingAllocations) ++newCounted;
    void* block = malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void operator delete(void* block) noexcept {
    __libc_free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    __libc_free(block);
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

const viewGeometry::PictureSize largerPictures[] = {{1920, 1080}, {2560, 1440}};

// The hidden window resized, and the picture following it or back at the
// design's. X applies the resize before the size is read back.
void resizePicture(Application& application, int width, int height, bool following) {
    glfw2::setWindowSize(width, height);
    application.pictureFollowsFramebuffer = following;
    int framebufferWidth = 0;
    int framebufferHeight = 0;
    glfw2::getFramebufferSize(&framebufferWidth, &framebufferHeight);
    if (framebufferWidth != width || framebufferHeight != height) {
        std::fprintf(stderr, "FrameBench: the window is %d x %d, not %d x %d\n", framebufferWidth, framebufferHeight,
                     width, height);
        std::exit(1);
    }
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

// Kept out of line so that an instruction count can be limited to them
// (valgrind --tool=callgrind --toggle-collect=measure*Frames).
__attribute__((noinline)) void measureGameFrames(Application& application, int frames) {
    for (int i = 0; i < frames; ++i) gameFrame(application, i);
}

__attribute__((noinline)) void measureReferenceFrames(ReferenceFrame& reference, int frames) {
    for (int i = 0; i < frames; ++i) reference.frame();
}

__attribute__((noinline)) void measureFloorFrames(Application& application, int frames) {
    for (int i = 0; i < frames; ++i) floorFrame(application);
}

namespace {

// Resident memory in kilobytes, as the kernel counts it.
long residentKilobytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return -1;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmRSS: %ld kB", &kilobytes) == 1) break;
    }
    std::fclose(status);
    return kilobytes;
}

void printRatios(const char* name, const std::vector<double>& ratios) {
    std::printf("%s: %.2f (median; per round:", name, median(ratios));
    for (double ratio : ratios) std::printf(" %.2f", ratio);
    std::printf(")\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir = TUMBLEFORD_DATA_DIR;
    int frames = 60;
    int rounds = 7;
    std::string count;
    bool withSound = false;  // for a count: the rounds open and close it themselves
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc) {
            count = argv[++i];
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
    const auto initEnd = std::chrono::steady_clock::now();
    application->update();
    application->render();
    glFinish();
    const auto startupEnd = std::chrono::steady_clock::now();
    const long residentAfterStartup = residentKilobytes();
    ReferenceFrame* reference = new ReferenceFrame(*application);

    if (!count.empty()) {
        // An instruction count or a call trace of one kind of frame, after
        // one of each so that every cache holds what it keeps.
        if (withSound) application->sound.open(false);
        reference->frame();
        floorFrame(*application);
        if (count == "reference") {
            measureReferenceFrames(*reference, frames);
        } else if (count == "floor") {
            measureFloorFrames(*application, frames);
        } else {
            measureGameFrames(*application, frames);
        }
        delete reference;
        delete application;
        return 0;
    }

    // Opened once to see whether there is a device at all; each round then
    // opens it for its frames with sound and closes it after them.
    application->sound.open(false);
    const bool soundAudible = application->sound.audible();
    application->sound.close();

    std::vector<double> gameWall, gameCpu, floorWall, referenceWall, againstFloor, againstReference, againstDesigned,
        soundOnOff;
    std::vector<std::vector<double>> largerWall(std::size(largerPictures)),
        againstDesignSize(std::size(largerPictures));
    for (int round = 0; round < rounds; ++round) {
        int frame = 0;
        const Cost game = perFrame(frames, [&] { gameFrame(*application, frame++); });
        const Cost floor = perFrame(frames, [&] { floorFrame(*application); });
        const Cost referenceCost = perFrame(frames, [&] { reference->frame(); });
        application->economicalMainPass = false;
        const Cost designed = perFrame(frames, [&] {
            application->update();
            application->render();
        });
        application->economicalMainPass = true;
        for (std::size_t size = 0; size < std::size(largerPictures); ++size) {
            resizePicture(*application, largerPictures[size].width, largerPictures[size].height, true);
            // The first frame at a size allocates its buffers.
            gameFrame(*application, 1);
            frame = 0;
            const Cost larger = perFrame(frames, [&] { gameFrame(*application, frame++); });
            largerWall[size].push_back(larger.wallMs);
            againstDesignSize[size].push_back(larger.wallMs / game.wallMs);
        }
        resizePicture(*application, Application::windowWidth, Application::windowHeight, false);
        gameFrame(*application, 1);
        if (soundAudible) {
            application->sound.open(false);
            frame = 0;
            const Cost withSoundCost = perFrame(frames, [&] { gameFrame(*application, frame++); });
            application->sound.close();
            soundOnOff.push_back(withSoundCost.wallMs / game.wallMs);
        }
        againstFloor.push_back(game.wallMs / floor.wallMs);
        againstReference.push_back(game.wallMs / referenceCost.wallMs);
        againstDesigned.push_back(game.wallMs / designed.wallMs);
        gameWall.push_back(game.wallMs);
        gameCpu.push_back(game.cpuMs);
        floorWall.push_back(floor.wallMs);
        referenceWall.push_back(referenceCost.wallMs);
    }

    // Frames past the first few, once every cache has what it keeps.
    countingAllocations = true;
    measureGameFrames(*application, frames);
    countingAllocations = false;
    const std::vector<Application::StartupPhase> phases = application->startupPhases;
    delete reference;
    delete application;

    const auto ms = [](auto from, auto to) { return std::chrono::duration<double, std::milli>(to - from).count(); };
    std::printf("start-up to first frame: %.0f ms (whole level pack):", ms(startupBegin, startupEnd));
    for (const Application::StartupPhase& phase : phases) {
        std::printf(" %s %.0f,", phase.name, phase.milliseconds);
    }
    std::printf(" first frame %.0f\n", ms(initEnd, startupEnd));
    std::printf("resident memory after start-up: %.1f MB\n", static_cast<double>(residentAfterStartup) / 1024.0);
    std::printf("game frame:      %.2f ms wall (%.0f fps), %.2f ms CPU\n", median(gameWall), 1000.0 / median(gameWall),
                median(gameCpu));
    std::printf("reference frame: %.2f ms wall (%.0f fps)\n", median(referenceWall), 1000.0 / median(referenceWall));
    std::printf("floor frame:     %.2f ms wall (%.0f fps)\n", median(floorWall), 1000.0 / median(floorWall));
    std::printf("(%d rounds of %d frames of each, interleaved)\n", rounds, frames);
    printRatios("game / reference", againstReference);
    printRatios("game / floor", againstFloor);
    printRatios("game / first design's main pass", againstDesigned);
    constexpr double designPixels = double{Application::windowWidth} * Application::windowHeight;
    for (std::size_t size = 0; size < std::size(largerPictures); ++size) {
        const viewGeometry::PictureSize& picture = largerPictures[size];
        const std::string name =
            "game at " + std::to_string(picture.width) + " x " + std::to_string(picture.height) + " / at 1024 x 768";
        std::printf("game frame at %d x %d: %.2f ms wall (%.0f fps), %.2fx the pixels\n", picture.width, picture.height,
                    median(largerWall[size]), 1000.0 / median(largerWall[size]),
                    picture.width * picture.height / designPixels);
        printRatios(name.c_str(), againstDesignSize[size]);
    }
    if (soundAudible) {
        printRatios("game with sound / without", soundOnOff);
    } else {
        std::printf("game with sound: not measured, no sound device\n");
    }
    std::printf("heap allocations per frame on the main thread: %.1f (%.1f through C++ new)\n",
                static_cast<double>(allocationsCounted) / frames, static_cast<double>(newCounted) / frames);
    return 0;
}
