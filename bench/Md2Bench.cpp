// MD2 loading, animation and per-corner array building on a real-world
// model (faerie.md2: 198 frames of 366 vertices, 654 triangles).

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "md2/Md2Corners.h"
#include "md2/Md2File.h"
#include "md2/Md2Model.h"

namespace {

const std::string modelPath = std::string(TUMBLEFORD_SHARED_TESTDATA) + "/md2/faerie.md2";

bool modelMissing(benchmark::State& state) {
    if (std::ifstream(modelPath)) return false;
    state.SkipWithError(("no real-world model at " + modelPath).c_str());
    return true;
}

// File to tables and frame 0 decoded, without the header dump: what a level
// load costs per model.
void loadWithoutDump(benchmark::State& state) {
    if (modelMissing(state)) return;
    Md2Model model;
    for (auto _ : state) {
        if (model.loadModelData(modelPath.c_str(), Md2HeaderDump::skip) != 0) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(model.vertices);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * model.fileSize));
    model.release();
}
BENCHMARK(loadWithoutDump);

// The checks and copies alone, from bytes already in memory.
void readFromMemory(benchmark::State& state) {
    if (modelMissing(state)) return;
    std::ifstream in(modelPath, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Md2File file;
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.read(bytes.data(), bytes.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(readFromMemory);

// One blend of the whole pose per iteration, as a frame's update does.
void animate(benchmark::State& state) {
    if (modelMissing(state)) return;
    Md2Model model;
    model.loadModelData(modelPath.c_str(), Md2HeaderDump::skip);
    for (auto _ : state) {
        model.animate(0.016);
        benchmark::DoNotOptimize(model.vertices[0].position[0]);
    }
    state.counters["vertices/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * model.header.numVertices), benchmark::Counter::kIsRate);
    model.release();
}
BENCHMARK(animate);

// The three per-draw arrays of the main pass (positions alone for the
// depth pass are a subset), into one block as the draw streams them.
void buildCorners(benchmark::State& state) {
    if (modelMissing(state)) return;
    Md2Model model;
    model.loadModelData(modelPath.c_str(), Md2HeaderDump::skip);
    const Md2CornerLayout layout = md2CornerLayout(model.corners().distinct.size());
    for (auto _ : state) {
        std::vector<float> block(layout.floatCount);
        buildMd2Corners(model.vertices, model.texCoords, model.header.skinWidth, model.header.skinHeight,
                        model.corners().distinct, model.scale, block.data());
        benchmark::DoNotOptimize(block.data());
        benchmark::ClobberMemory();
    }
    state.counters["corners/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * layout.cornerCount), benchmark::Counter::kIsRate);
    model.release();
}
BENCHMARK(buildCorners);

}  // namespace

BENCHMARK_MAIN();
