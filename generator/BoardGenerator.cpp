#include "generator/BoardGenerator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "generator/SeededRandom.h"
#include "scene/BoardFraming.h"

namespace {

// Where a start leaves room for long boards in the lit corner: rows behind
// it (lower z) for the board to grow into, and columns either side.
constexpr int startLeastZ = 9;
constexpr int startMostZ = 15;
// A board region smaller than this gives the search too little to work with.
constexpr std::size_t leastRegion = 40;

// How far from the start a board for a par may spread: a short par on a
// wide region is mostly overshot, and a small region is quicker to search.
int reachFor(int par) {
    return 4 + par / 2;
}

constexpr int attemptsAtMost = 40;
// Pruning keeps at least this many reachable states per roll of the par.
constexpr std::size_t statesPerRollKept = 6;
constexpr int stepsPerAttempt = 2500;
constexpr double firstTemperature = 1.5;
constexpr double lastTemperature = 0.05;

// The lit cells that are in view with the block on start: a board of them
// all, framed, names those that are not.
std::vector<GridCell> regionAround(GridCell start, int reach) {
    BoardLayout all;
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            if (viewGeometry::isLit({x, z})) all.setSquareType(x, z, SquareType::Stone);
        }
    }
    all.setSquareType(start.x, start.z, SquareType::Start);
    all.start = start;
    all.goal = start;
    const BoardFraming framing = frameBoard(all);
    std::vector<GridCell> region;
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            const GridCell cell{x, z};
            if (!viewGeometry::isLit({x, z}) || cell == start) continue;
            if (std::abs(x - start.x) + std::abs(z - start.z) > reach) continue;
            const bool hidden = std::find(framing.tilesOutOfView.begin(), framing.tilesOutOfView.end(), cell) !=
                                framing.tilesOutOfView.end();
            if (!hidden) region.push_back(cell);
        }
    }
    return region;
}

bool goalFlagInView(GridCell start, GridCell goal) {
    BoardLayout pair;
    pair.setSquareType(start.x, start.z, SquareType::Start);
    pair.setSquareType(goal.x, goal.z, SquareType::Goal);
    pair.start = start;
    pair.goal = goal;
    return frameBoard(pair).goalInView;
}

// How near a board is to what is asked; higher is nearer.
struct Fitness {
    int par;
    int detoursNeeded;
    std::vector<int> kinds;

    double of(const ShortestWays& ways, const BoardLayout& board) const {
        const int parScore = ways.par <= par ? ways.par : 2 * par - ways.par;
        double score = 3.0 * parScore + 2.0 * std::min(ways.detours, detoursNeeded);
        for (const int kind : kinds) {
            if (holds(board, kind)) score += 2.0;
        }
        return score;
    }

    bool meets(const ShortestWays& ways, const BoardLayout& board) const {
        if (!ways.solvable || ways.par != par || ways.detours < detoursNeeded) return false;
        return std::all_of(kinds.begin(), kinds.end(), [&](int kind) { return holds(board, kind); }) &&
               kindsThatDoNotMatter(board, ways).empty();
    }

    static bool holds(const BoardLayout& board, int kind) {
        for (const auto& column : board.types) {
            if (std::find(column.begin(), column.end(), kind) != column.end()) return true;
        }
        return false;
    }
};

// One search from a start and goal the random sequence picks.
class Attempt {
public:
    Attempt(SeededRandom& sequence, const Fitness& aims, WaySearch& ways)
        : random(sequence), fitness(aims), search(ways) {}

    std::optional<BoardLayout> run(int& boardsMeasured);

private:
    void prune(int& boardsMeasured);
    bool placeStartAndGoal();
    void fillAtRandom();
    int randomTileType();

    SeededRandom& random;
    const Fitness& fitness;
    WaySearch& search;
    BoardLayout board;
    std::vector<GridCell> region;
};

bool Attempt::placeStartAndGoal() {
    const int z = startLeastZ + random.below(startMostZ - startLeastZ + 1);
    const int x = random.below(viewGeometry::litDiagonal - z + 1);
    const GridCell start{x, z};
    region = regionAround(start, reachFor(fitness.par));
    if (region.size() < leastRegion) return false;
    // A goal some way off, its flag in view.
    for (int tries = 0; tries < 20; ++tries) {
        const GridCell goal = region[static_cast<std::size_t>(random.below(static_cast<int>(region.size())))];
        const int distance = std::abs(goal.x - start.x) + std::abs(goal.z - start.z);
        if (distance < 4 || !goalFlagInView(start, goal)) continue;
        board = BoardLayout{};
        board.setSquareType(start.x, start.z, SquareType::Start);
        board.setSquareType(goal.x, goal.z, SquareType::Goal);
        board.start = start;
        board.goal = goal;
        board.hasStart = true;
        board.hasGoal = true;
        // The goal never changes type: it stays out of the cells to vary.
        region.erase(std::find(region.begin(), region.end(), goal));
        return true;
    }
    return false;
}

int Attempt::randomTileType() {
    // Empty and stone most of the time; each kind asked now and then.
    const int slots = 5 + static_cast<int>(fitness.kinds.size());
    const int pick = random.below(slots);
    if (pick < 3) return SquareType::Empty;
    if (pick < 5) return SquareType::Stone;
    return fitness.kinds[static_cast<std::size_t>(pick - 5)];
}

void Attempt::fillAtRandom() {
    for (const GridCell& cell : region) {
        board.setSquareType(cell.x, cell.z, random.chance(3, 5) ? SquareType::Stone : SquareType::Empty);
    }
}

std::optional<BoardLayout> Attempt::run(int& boardsMeasured) {
    if (!placeStartAndGoal()) return std::nullopt;
    fillAtRandom();
    ShortestWays ways = search.measure(board);
    ++boardsMeasured;
    if (!ways.solvable) {
        for (const GridCell& cell : region) board.setSquareType(cell.x, cell.z, SquareType::Stone);
        ways = search.measure(board);
        ++boardsMeasured;
        if (!ways.solvable) return std::nullopt;
    }
    double score = fitness.of(ways, board);
    for (int step = 0; step < stepsPerAttempt; ++step) {
        if (ways.par == fitness.par && fitness.meets(ways, board)) break;
        const GridCell cell = region[static_cast<std::size_t>(random.below(static_cast<int>(region.size())))];
        const int before = board.typeAt(cell.x, cell.z);
        const int after = randomTileType();
        if (after == before) continue;
        board.setSquareType(cell.x, cell.z, after);
        const ShortestWays tried = search.measure(board);
        ++boardsMeasured;
        const double triedScore = tried.solvable ? fitness.of(tried, board) : -1.0;
        const double progress = static_cast<double>(step) / stepsPerAttempt;
        const double temperature = firstTemperature * std::pow(lastTemperature / firstTemperature, progress);
        const bool keep =
            tried.solvable && (triedScore >= score || random.unit() < std::exp((triedScore - score) / temperature));
        if (keep) {
            ways = tried;
            score = triedScore;
        } else {
            board.setSquareType(cell.x, cell.z, before);
        }
    }
    if (!fitness.meets(ways, board)) return std::nullopt;
    prune(boardsMeasured);
    return board;
}

// Tiles the board does as well without are taken away, in a random order,
// so that what is left is what the puzzle is made of, as long as the block
// keeps room to go wrong: a board pruned to its one way is a corridor. A
// board that meets the request still meets it after.
void Attempt::prune(int& boardsMeasured) {
    std::vector<GridCell> tiles;
    for (const GridCell& cell : region) {
        if (board.typeAt(cell.x, cell.z) != SquareType::Empty) tiles.push_back(cell);
    }
    for (std::size_t i = tiles.size(); i > 1; --i) {
        std::swap(tiles[i - 1], tiles[static_cast<std::size_t>(random.below(static_cast<int>(i)))]);
    }
    for (const GridCell& cell : tiles) {
        const int type = board.typeAt(cell.x, cell.z);
        board.setSquareType(cell.x, cell.z, SquareType::Empty);
        ++boardsMeasured;
        const ShortestWays ways = search.measure(board);
        const bool roomy = ways.reachableStates >= statesPerRollKept * static_cast<std::size_t>(fitness.par);
        if (!roomy || !fitness.meets(ways, board)) board.setSquareType(cell.x, cell.z, type);
    }
}

int kindBit(int kind) {
    return 1 << kind;
}

}  // namespace

std::string requestFault(const GenerationRequest& request) {
    if (request.par < leastGeneratedPar || request.par > mostGeneratedPar) {
        return "the par must be from " + std::to_string(leastGeneratedPar) + " to " + std::to_string(mostGeneratedPar);
    }
    int kinds = 0;
    for (const int kind : request.kinds) kinds |= kindBit(kind);
    const bool fire = kinds & kindBit(SquareType::Fire);
    const bool water = kinds & kindBit(SquareType::Water);
    const bool change = kinds & kindBit(SquareType::Change);
    if (water && !change) return "water matters only with change: without it the block is wood throughout";
    if (change && !fire && !water) return "change matters only with fire or water: rock and wood roll alike";
    return {};
}

std::optional<GeneratedBoard> generateBoard(const GenerationRequest& request) {
    // The par and kinds are part of the seed: the same seed asked for
    // another par gives an unrelated board, not a cut-down one.
    std::uint64_t seed = request.seed * 0x100000001B3ULL + static_cast<std::uint64_t>(request.par);
    for (const int kind : request.kinds) seed = seed * 31 + static_cast<std::uint64_t>(kind);
    SeededRandom random(seed);
    std::vector<int> kinds = request.kinds;
    std::sort(kinds.begin(), kinds.end());
    const Fitness fitness{request.par, (request.par + 3) / 4, kinds};
    WaySearch search;
    GeneratedBoard generated;
    for (int attempt = 0; attempt < attemptsAtMost; ++attempt) {
        Attempt tryOnce(random, fitness, search);
        const std::optional<BoardLayout> board = tryOnce.run(generated.boardsMeasured);
        if (!board) continue;
        generated.board = *board;
        const int measured = generated.boardsMeasured;
        generated.measures = measureBoard(*board);
        generated.boardsMeasured = measured;
        return generated;
    }
    return std::nullopt;
}

std::string levelFileText(const BoardLayout& board) {
    std::ostringstream text;
    for (int z = 0; z < gridSize; ++z) {
        for (int x = 0; x < gridSize; ++x) {
            const int type = board.typeAt(x, z);
            if (type != SquareType::Empty) text << x << ' ' << z << ' ' << type << '\n';
        }
    }
    return text.str();
}

std::optional<std::uint64_t> seedFromText(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    std::uint64_t seed = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (error != std::errc() || stop != end) return std::nullopt;
    return seed;
}

std::optional<std::vector<int>> kindsFromNames(const std::string& names) {
    std::vector<int> kinds;
    // getline drops an empty last name.
    if (!names.empty() && names.back() == ',') return std::nullopt;
    std::istringstream list(names);
    std::string name;
    while (std::getline(list, name, ',')) {
        int kind = 0;
        if (name == "fire") {
            kind = SquareType::Fire;
        } else if (name == "water") {
            kind = SquareType::Water;
        } else if (name == "change") {
            kind = SquareType::Change;
        } else {
            return std::nullopt;
        }
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) return std::nullopt;
        kinds.push_back(kind);
    }
    return kinds;
}
