// The puzzle board's costs: reading the shipped level pack, building each
// level's 50 x 50 grid of squares with their models on a real (hidden) GL
// context, and the solver's search speed. Run from anywhere; the pack is read
// from the build's data folder. Without a display the GL benchmark is left
// out and the others still run.

#include <benchmark/benchmark.h>

#include <GL/glew.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "board/Level.h"
#include "board/LevelList.h"
#include "board/ListFileReader.h"
#include "board/Solver.h"
#include "platform/Glfw2.h"
#include "resources/GlContext.h"

namespace {

std::vector<std::string> packPaths() {
    std::vector<std::string> paths;
    for (const ListedLevel& level : readListFile("levels/levels.data").levels) paths.push_back(level.path);
    return paths;
}

// Files to plain boards: the GL-free part of building the pack.
void readPack(benchmark::State& state) {
    const std::vector<std::string> paths = packPaths();
    for (auto _ : state) {
        for (const std::string& path : paths) {
            benchmark::DoNotOptimize(BoardLayout::fromContent(readLevelFile(path)));
        }
    }
    state.counters["s_per_level"] = benchmark::Counter(static_cast<double>(state.iterations() * paths.size()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(readPack)->Unit(benchmark::kMillisecond);

// Every level of the pack as the game builds it: 2500 squares, each tile's
// models loaded (with their header dumps). Memory is the heap in use after
// the build less before, per level.
void buildPackLevels(benchmark::State& state) {
    const std::vector<std::string> paths = packPaths();
    double heapBytes = 0.0;
    for (auto _ : state) {
        for (const std::string& path : paths) {
            const std::size_t before = mallinfo2().uordblks;
            Level* level = loadLevelFile(path);
            heapBytes += static_cast<double>(mallinfo2().uordblks - before);
            state.PauseTiming();
            delete level;
            state.ResumeTiming();
        }
    }
    const double levelsBuilt = static_cast<double>(state.iterations() * paths.size());
    state.counters["levels"] = static_cast<double>(paths.size());
    state.counters["KiB_per_level"] = heapBytes / levelsBuilt / 1024.0;
    state.counters["s_per_level"] =
        benchmark::Counter(levelsBuilt, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The solver on each level, and its speed in states visited per second.
void solveLevelOfPack(benchmark::State& state) {
    const std::vector<std::string> paths = packPaths();
    const BoardLayout board = BoardLayout::fromContent(readLevelFile(paths[static_cast<std::size_t>(state.range(0))]));
    std::size_t visited = 0;
    int moves = 0;
    for (auto _ : state) {
        const Solution solution = solveLevel(board);
        visited += solution.statesVisited;
        moves = solution.moves;
    }
    state.counters["moves"] = moves;
    state.counters["states_per_s"] = benchmark::Counter(static_cast<double>(visited), benchmark::Counter::kIsRate);
}

// A hidden window with a default context, as the GL tests use.
bool openHiddenContext() {
    glfw2::setHiddenWindows(true);
    if (!glfw2::init()) return false;
    if (!glfw2::openWindow(64, 64, 0, 0, 0, 0, 24, 8, glfw2::WINDOW)) return false;
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) return false;
    prepareGlContext();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (chdir(TUMBLEFORD_DATA_DIR) != 0) {
        std::fprintf(stderr, "cannot enter the data folder %s\n", TUMBLEFORD_DATA_DIR);
        return 1;
    }
    const std::size_t levelCount = packPaths().size();
    for (std::size_t i = 0; i < levelCount; ++i) {
        benchmark::RegisterBenchmark("solveLevelOfPack", solveLevelOfPack)->Arg(static_cast<int>(i));
    }
    const bool withGl = openHiddenContext();
    if (withGl) {
        benchmark::RegisterBenchmark("buildPackLevels", buildPackLevels)->Unit(benchmark::kMillisecond);
    } else {
        std::fprintf(stderr, "no GL context: level building is not measured\n");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (withGl) glfw2::terminate();
    return 0;
}
