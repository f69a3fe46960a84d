// How long the editor's verdict takes, which the display shows after every
// edit: the whole board of stone with the start and goal in far corners
// (the largest search a board can ask), its parts (the solver, the framing)
// on their own, and the shipped boards. Prints the median and the 90th
// percentile of many runs; the editor asks for 20 ms. Single-threaded, so
// one core's time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "board/ListFileReader.h"
#include "board/Solver.h"
#include "editor/BoardEdit.h"
#include "scene/BoardFraming.h"

namespace {

constexpr int runs = 200;

// Every square is set to stone first and the two far corners after, so the loop cannot overwrite
// the start at (0, gridSize - 1) or the goal at (gridSize - 1, 0).
BoardLayout wholeBoardOfStone() {
    BoardLayout board;
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) board.setSquareType(x, z, SquareType::Stone);
    }
    board.setSquareType(0, gridSize - 1, SquareType::Start);
    board.setSquareType(gridSize - 1, 0, SquareType::Goal);
    return board;
}

// Paths are built on the data folder rather than changing into it; an empty level list gives an
// empty vector, which verdictOnTheShippedBoards checks for.
std::vector<BoardLayout> shippedBoards() {
    const std::string dataDir = TUMBLEFORD_DATA_DIR;
    std::vector<BoardLayout> boards;
    for (const ListedLevel& level : readListFile(dataDir + "/levels/levels.data").levels) {
        boards.push_back(BoardLayout::fromContent(readLevelFile(dataDir + "/" + level.path)));
    }
    return boards;
}

struct Spread {
    double median = 0.0;
    double ninetieth = 0.0;
    double slowest = 0.0;
};

// Each call is timed on its own, so the spread comes from single calls rather than the whole loop.
// The boards must not be empty. With one board there are 200 samples: after sorting, the median is
// index 100, the 90th percentile index 180, and the slowest the last.
Spread timeRuns(const std::vector<BoardLayout>& boards, const std::function<void(const BoardLayout&)>& work) {
    std::vector<double> milliseconds;
    for (int run = 0; run < runs; ++run) {
        for (const BoardLayout& board : boards) {
            const auto started = std::chrono::steady_clock::now();
            work(board);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
            milliseconds.push_back(took.count());
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const std::size_t count = milliseconds.size();
    return {milliseconds[count / 2], milliseconds[count * 9 / 10], milliseconds.back()};
}

// The slowest time is printed but is not kept as a counter.
void report(benchmark::State& state, const char* what, const Spread& spread) {
    std::printf("%s: median %.2f ms, 90th percentile %.2f ms, slowest %.2f ms\n", what, spread.median, spread.ninetieth,
                spread.slowest);
    state.counters["median_ms"] = spread.median;
    state.counters["p90_ms"] = spread.ninetieth;
}

void verdictOnTheWholeBoard(benchmark::State& state) {
    const std::vector<BoardLayout> boards{wholeBoardOfStone()};
    // The verdict is computed once, outside the timing, only to print its text and how many tiles
    // it finds out of view or unlit.
    const EditVerdict verdict = judgeBoard(boards.front());
    std::printf("whole board of stone: %s, %zu tiles out of view, %zu unlit\n", verdict.text().c_str(),
                verdict.tilesOutOfView.size(), verdict.unlitTiles.size());
    Spread spread;
    // With Iterations(1) this body runs once. The library's time for it covers all 200 runs
    // together; the per-call spread comes from timeRuns.
    for (auto _ : state) {
        spread = timeRuns(boards, [](const BoardLayout& board) { benchmark::DoNotOptimize(judgeBoard(board)); });
    }
    report(state, "verdict, whole board of stone", spread);
}
BENCHMARK(verdictOnTheWholeBoard)->Iterations(1)->Unit(benchmark::kMillisecond);

void solverOnTheWholeBoard(benchmark::State& state) {
    const std::vector<BoardLayout> boards{wholeBoardOfStone()};
    Spread spread;
    for (auto _ : state) {
        // The solver's share of the verdict's time, measured on the same board.
        spread = timeRuns(boards, [](const BoardLayout& board) { benchmark::DoNotOptimize(solveLevel(board)); });
    }
    report(state, "solver alone, whole board of stone", spread);
}
BENCHMARK(solverOnTheWholeBoard)->Iterations(1)->Unit(benchmark::kMillisecond);

void framingOfTheWholeBoard(benchmark::State& state) {
    const std::vector<BoardLayout> boards{wholeBoardOfStone()};
    Spread spread;
    for (auto _ : state) {
        // The framing's share of the verdict's time, measured on the same board.
        spread = timeRuns(boards, [](const BoardLayout& board) { benchmark::DoNotOptimize(frameBoard(board)); });
    }
    report(state, "framing alone, whole board of stone", spread);
}
BENCHMARK(framingOfTheWholeBoard)->Iterations(1)->Unit(benchmark::kMillisecond);

void verdictOnTheShippedBoards(benchmark::State& state) {
    const std::vector<BoardLayout> boards = shippedBoards();
    // Without the built level pack there is nothing to time, so the benchmark is marked failed
    // instead of indexing an empty sample list.
    if (boards.empty()) {
        state.SkipWithError("no shipped boards in the data folder: build the game_data target");
        return;
    }
    Spread spread;
    for (auto _ : state) {
        spread = timeRuns(boards, [](const BoardLayout& board) { benchmark::DoNotOptimize(judgeBoard(board)); });
    }
    // The temporary label string lives until the end of the full expression, so its c_str() stays
    // valid for the whole call to report.
    report(state, ("verdict, each of the " + std::to_string(boards.size()) + " shipped boards").c_str(), spread);
}
BENCHMARK(verdictOnTheShippedBoards)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
