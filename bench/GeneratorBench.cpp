// How long a generated board takes: 50 seeds at par 30 with every kind, the
// board the game makes during the goal's 0.5 s pause. Prints each seed's
// time and what the board reached, then the median and the 90th
// percentile; then the boards of endless runs, pars 10 to 40.
// Single-threaded, so one core's time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "generator/BoardGenerator.h"
#include "generator/EndlessRun.h"

namespace {

constexpr int seeds = 50;
constexpr int benchPar = 30;

void generateBoardsForFiftySeeds(benchmark::State& state) {
    std::vector<double> milliseconds;
    int boardsFound = 0;
    int detoursLeast = benchPar;
    for (auto _ : state) {
        milliseconds.clear();
        for (int seed = 1; seed <= seeds; ++seed) {
            GenerationRequest request;
            request.seed = static_cast<std::uint64_t>(seed);
            request.par = benchPar;
            request.kinds = {SquareType::Fire, SquareType::Water, SquareType::Change};
            const auto started = std::chrono::steady_clock::now();
            const std::optional<GeneratedBoard> board = generateBoard(request);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
            milliseconds.push_back(took.count());
            if (!board) {
                std::printf("seed %2d: %7.1f ms, no board\n", seed, took.count());
                continue;
            }
            ++boardsFound;
            detoursLeast = std::min(detoursLeast, board->measures.detours);
            std::printf(
                "seed %2d: %7.1f ms, par %d, detours %d, switches %d, kinds that matter %zu, %d boards "
                "measured\n",
                seed, took.count(), board->measures.par, board->measures.detours, board->measures.switches,
                board->measures.kindsThatMatter.size(), board->boardsMeasured);
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const double median = (milliseconds[seeds / 2 - 1] + milliseconds[seeds / 2]) / 2.0;
    const double ninetieth = milliseconds[seeds * 9 / 10 - 1];
    std::printf(
        "par %d over %d seeds: median %.1f ms, 90th percentile %.1f ms, slowest %.1f ms; %d boards found, "
        "fewest detours %d\n",
        benchPar, seeds, median, ninetieth, milliseconds.back(), boardsFound, detoursLeast);
    state.counters["median_ms"] = median;
    state.counters["p90_ms"] = ninetieth;
    state.counters["boards_found"] = boardsFound;
}
BENCHMARK(generateBoardsForFiftySeeds)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int runSeeds = 5;
constexpr std::size_t runBoards = 20;
constexpr double goalPauseMilliseconds = 500.0;

// The boards an endless run makes, one inside each goal's pause: the first
// 20 of five seeds' runs (pars 10 to 40, the kinds in turn, the generator's
// retries included), as a share of the pause.
void makeEndlessRunBoards(benchmark::State& state) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        for (int seed = 1; seed <= runSeeds; ++seed) {
            const EndlessRun run(static_cast<std::uint64_t>(seed));
            for (std::size_t board = 0; board < runBoards; ++board) {
                const auto started = std::chrono::steady_clock::now();
                const std::optional<GeneratedBoard> made = run.board(board);
                const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
                milliseconds.push_back(took.count());
                if (!made) std::printf("seed %d board %zu: no board\n", seed, board + 1);
            }
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const std::size_t count = milliseconds.size();
    const double median = (milliseconds[count / 2 - 1] + milliseconds[count / 2]) / 2.0;
    const double ninetieth = milliseconds[count * 9 / 10 - 1];
    std::printf(
        "endless runs, %zu boards: median %.1f ms (%.2f of the goal's pause), 90th percentile %.1f ms (%.2f), "
        "slowest %.1f ms (%.2f)\n",
        count, median, median / goalPauseMilliseconds, ninetieth, ninetieth / goalPauseMilliseconds,
        milliseconds.back(), milliseconds.back() / goalPauseMilliseconds);
    state.counters["median_ms"] = median;
    state.counters["p90_ms"] = ninetieth;
    state.counters["slowest_ms"] = milliseconds.back();
}
BENCHMARK(makeEndlessRunBoards)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
