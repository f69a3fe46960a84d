#include "generator/EndlessRun.h"

#include <algorithm>
#include <array>
#include <vector>

#include "board/GridCell.h"
#include "generator/SeededRandom.h"

namespace {

// Each try beyond the first costs a generation; a handful of give-ups in a
// row has never been seen.
constexpr int triesAtMost = 8;

// An odd constant spreads board numbers over the whole 64 bits before
// SplitMix scrambles them, so neighbouring runs share no boards.
constexpr std::uint64_t boardSpread = 0xD1B54A32D192ED03ULL;

const std::array<std::vector<int>, 5> kindsInTurn = {{
    {},
    {SquareType::Fire},
    {SquareType::Fire, SquareType::Change},
    {SquareType::Water, SquareType::Change},
    {SquareType::Fire, SquareType::Water, SquareType::Change},
}};

}  // namespace

GenerationRequest EndlessRun::request(std::size_t board) const {
    GenerationRequest request;
    request.kinds = kindsInTurn[board % kindsInTurn.size()];
    // Capped before multiplying, so that no board number overflows the par.
    const std::size_t stepsToTop = (mostGeneratedPar - firstPar) / parStep;
    request.par = firstPar + parStep * static_cast<int>(std::min(board, stepsToTop));
    request.seed = board == 0 ? seed : SeededRandom(seed ^ (board * boardSpread)).next();
    return request;
}

std::optional<GeneratedBoard> EndlessRun::board(std::size_t board) const {
    GenerationRequest tried = request(board);
    for (int attempt = 0; attempt < triesAtMost; ++attempt) {
        if (std::optional<GeneratedBoard> made = generateBoard(tried)) return made;
        tried.seed = SeededRandom(tried.seed).next();
    }
    return std::nullopt;
}
