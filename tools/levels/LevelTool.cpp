/*
 * Carries out the tumbleford-levels commands. Each reads a level file, a list file, a board code
 * or a seed, turns it into a BoardLayout, and then either prints reports to out or writes a level
 * file, with complaints about unusable input going to err. Files that cannot be read, empty lists
 * and malformed shapes, moves, seeds, pars, kinds or board numbers give exitBadInput; a board that
 * fails, a code that does not decode or a file that cannot be written gives exitFailed. The report
 * helpers print their lines and return whether the board passed, so checkCommand can print every
 * report for every level and still fail at the end.
 */
#include "tools/levels/LevelTool.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <vector>

#include "board/BoardCode.h"
#include "board/BoardFaults.h"
#include "board/BoardLayout.h"
#include "board/BoardMeasures.h"
#include "board/ListFileReader.h"
#include "board/RulePlayer.h"
#include "board/Solver.h"
#include "generator/BoardGenerator.h"
#include "generator/EndlessRun.h"
#include "scene/BoardFraming.h"

namespace {

// ": <why>" after a file's name, for a file refused outright.
std::string refusalSuffix(const std::string& refusal) {
    // An empty refusal adds nothing, so the message ends at the quoted path.
    return refusal.empty() ? std::string() : ": " + refusal;
}

// The game's undo and restart keys, as replay letters.
constexpr char undoLetter = 'Z';
constexpr char restartLetter = 'X';

// Prints one line on err and returns nullopt only when the file could not be opened; a file with
// ignored lines still counts as read.
std::optional<LevelFileContent> readLevelOrComplain(const std::string& path, std::ostream& err) {
    LevelFileContent content = readLevelFile(path);
    if (!content.opened) {
        err << "tumbleford-levels: cannot read level file '" << path << "'" << refusalSuffix(content.refusal) << '\n';
        return std::nullopt;
    }
    return content;
}

// A list that opens but names no level is refused as well, so the check and replay commands always
// have at least one level.
std::optional<ListFileContent> readListOrComplain(const std::string& path, std::ostream& err) {
    ListFileContent list = readListFile(path);
    if (!list.opened) {
        err << "tumbleford-levels: cannot read list file '" << path << "'" << refusalSuffix(list.refusal) << '\n';
        return std::nullopt;
    }
    if (list.levels.empty()) {
        err << "tumbleford-levels: list file '" << path << "' names no level\n";
        return std::nullopt;
    }
    return list;
}

// The first line that gives a square the type it keeps on the board.
int firstLineKeeping(const LevelFileContent& content, const BoardLayout& board, int type) {
    // A line of that type whose square holds another type on the board is passed over; 0 when no
    // line matches.
    for (const SquareLine& square : content.squares) {
        if (square.type == type && board.typeAt(square.x, square.z) == type) return square.lineNumber;
    }
    return 0;
}

// A line for each fault the game reports of the board; false when there is any.
bool reportFaults(const std::string& path, const LevelFileContent& content, const BoardLayout& board,
                  std::ostream& out) {
    const BoardFaults faults = findBoardFaults(board);
    if (faults.noStart) out << "  no Start square: the block starts on (0,0)\n";
    if (faults.noGoal) out << "  no Goal square: the goal is (0,0)\n";
    if (!faults.unknownTypes.empty()) {
        out << "  '" << path << "' has squares of unknown type:";
        const char* separator = " ";
        for (const int type : faults.unknownTypes) {
            out << separator << type << " (line " << firstLineKeeping(content, board, type) << ')';
            separator = ", ";
        }
        out << '\n';
    }
    // The lines are printed either way; a missing Start or Goal (not playable) or any unknown type
    // makes the result false.
    return faults.playable() && faults.unknownTypes.empty();
}

// One character per square type for mapCommand's rows; any other type, unknown ones included,
// prints '?'.
char mapCharacter(int type) {
    switch (type) {
        case SquareType::Empty:
            return '.';
        case SquareType::Stone:
            return '#';
        case SquareType::Fire:
            return 'F';
        case SquareType::Water:
            return 'W';
        case SquareType::Start:
            return 'S';
        case SquareType::Goal:
            return 'G';
        case SquareType::Change:
            return 'C';
        default:
            return '?';
    }
}

// Cubes print as (x,z,height) and cells as (x,z), in replay lines and in the framing report.
std::ostream& operator<<(std::ostream& out, const CubeCell& cube) {
    return out << '(' << cube.x << ',' << cube.z << ',' << cube.height << ')';
}

std::ostream& operator<<(std::ostream& out, const GridCell& cell) {
    return out << '(' << cell.x << ',' << cell.z << ')';
}

// A shape wider or taller than this many times its other side is no screen.
constexpr double mostStretchedAspect = 16.0;

// A positive decimal number written plainly: digits, at most one point.
std::optional<double> plainNumber(const std::string& text) {
    // More than one point is refused, e.g. "1.2.3"; signs, exponents and spaces fail the digit
    // test below.
    if (text.empty() || std::count(text.begin(), text.end(), '.') > 1) return std::nullopt;
    const bool plain = std::all_of(text.begin(), text.end(),
                                   [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); });
    // A lone "." passes the digit test but is no number.
    if (!plain || text == ".") return std::nullopt;
    // strtod, not stod: a number too large or too small for a double comes
    // back as infinity or zero instead of throwing.
    const double value = std::strtod(text.c_str(), nullptr);
    // "0", "0.0" and an underflow to zero are refused along with overflow to infinity, so the
    // ratio below never divides by zero.
    if (!std::isfinite(value) || value <= 0.0) return std::nullopt;
    return value;
}

// The picture to frame boards in for a shape written W:H.
std::optional<viewGeometry::PictureSize> pictureOfAspect(const std::string& aspect) {
    // Splits at the first colon; any second colon lands in the height and fails plainNumber.
    const std::size_t colon = aspect.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::optional<double> width = plainNumber(aspect.substr(0, colon));
    const std::optional<double> height = plainNumber(aspect.substr(colon + 1));
    if (!width || !height) return std::nullopt;
    const double ratio = *width / *height;
    // Example: "9:19.5" gives 0.46, inside [1/16, 16], and is kept; "17:1" gives 17 and is
    // refused.
    if (ratio > mostStretchedAspect || ratio < 1.0 / mostStretchedAspect) return std::nullopt;
    return framingPicture(*width, *height);
}

// One line on what the player sees at the board's start; false when part of
// the board is out of view. The design's window goes unnamed.
bool reportFraming(const BoardFraming& framing, const std::string& shape, std::ostream& out) {
    // With an empty shape the line names no shape at all.
    out << "  view at start" << (shape.empty() ? "" : " at " + shape) << ": " << framing.tilesInView << " of "
        << framing.tiles << " tiles in view, goal " << (framing.goalInView ? "in view" : "OUT OF VIEW");
    if (!framing.tilesOutOfView.empty()) {
        out << "; out of view or hidden by the block:";
        for (const GridCell& cell : framing.tilesOutOfView) out << ' ' << cell;
    }
    out << '\n';
    // Passing needs the whole board in view, not just the goal.
    return framing.wholeBoardInView();
}

const char* kindName(int type) {
    switch (type) {
        case SquareType::Fire:
            return "fire";
        case SquareType::Water:
            return "water";
        case SquareType::Change:
            return "change";
        default:
            return "?";
    }
}

// The kinds joined with commas, "none" for none.
std::string kindNames(const std::vector<int>& kinds) {
    // E.g. fire and change give "fire,change".
    if (kinds.empty()) return "none";
    std::string names;
    for (const int kind : kinds) names += (names.empty() ? "" : ",") + std::string(kindName(kind));
    return names;
}

// One line of what the board asks of the player, and one for each kind of
// tile on it that makes no difference; false when there is such a kind.
bool reportMeasures(const BoardMeasures& measures, std::ostream& out) {
    out << "  measures: par ";
    // A par exists only for a solvable board; '-' stands in its place otherwise.
    if (measures.solvable) {
        out << measures.par;
    } else {
        out << '-';
    }
    out << ", kinds that matter " << kindNames(measures.kindsThatMatter) << " (present "
        << kindNames(measures.kindsPresent) << "), detours " << measures.detours << ", switches " << measures.switches
        << ", reachable states " << measures.reachableStates << ", shortest solutions " << measures.shortestSolutions
        << '\n';
    bool everyKindMatters = true;
    // Each present kind that makes no difference gets its own line and makes the result false;
    // kindsThatMatter itself is only printed.
    for (const int kind : measures.kindsPresent) {
        if (measures.kindMatters(kind)) continue;
        out << "  " << kindName(kind) << " does not matter: with all of it as stone the board is solved as well\n";
        everyKindMatters = false;
    }
    return everyKindMatters;
}

}  // namespace

// Prints "moves=N path=..." and returns exitOk, or prints "unsolvable" on out and returns
// exitFailed; an unreadable file is reported on err.
int solveCommand(const std::string& levelPath, std::ostream& out, std::ostream& err) {
    const std::optional<LevelFileContent> content = readLevelOrComplain(levelPath, err);
    if (!content) return exitBadInput;
    const Solution solution = solveLevel(BoardLayout::fromContent(*content));
    if (!solution.solvable) {
        out << "unsolvable\n";
        return exitFailed;
    }
    out << "moves=" << solution.moves << " path=" << solution.path << '\n';
    return exitOk;
}

int checkCommand(const std::string& listPath, const std::string& aspect, std::ostream& out, std::ostream& err) {
    // A default PictureSize is the design's window, used when no aspect is given.
    viewGeometry::PictureSize picture;
    if (!aspect.empty()) {
        const std::optional<viewGeometry::PictureSize> shaped = pictureOfAspect(aspect);
        if (!shaped) {
            err << "tumbleford-levels: '" << aspect << "' is not a picture shape (use W:H, such as 16:9 or 9:19.5, "
                << "no more stretched than 16:1)\n";
            return exitBadInput;
        }
        picture = *shaped;
    }
    // The shape is named in reports only when it gives a picture other than the design's; an
    // aspect that equals the default stays unnamed, like an empty one.
    const std::string shape = picture == viewGeometry::PictureSize{} ? std::string() : aspect;
    const std::optional<ListFileContent> list = readListOrComplain(listPath, err);
    if (!list) return exitBadInput;
    bool allGood = true;
    int index = 0;
    // The camera begins on the first board's start and keeps cube A at that
    // place on screen from then on.
    std::optional<GridCell> anchor;
    // An unreadable level file is reported on its own line and the loop goes on, so one bad file
    // does not hide the reports for the rest.
    for (const ListedLevel& level : list->levels) {
        out << "level " << index++ << " '" << level.path << "' (list line " << level.lineNumber << "): ";
        const LevelFileContent content = readLevelFile(level.path);
        if (!content.opened) {
            out << "unreadable" << refusalSuffix(content.refusal) << '\n';
            allGood = false;
            continue;
        }
        // Line counts come from the file as read, before the board is built from it.
        out << content.lineCount << " lines, " << content.ignored.size() << " ignored, ";
        const BoardLayout board = BoardLayout::fromContent(content);
        const Solution solution = solveLevel(board);
        if (solution.solvable) {
            out << "shortest solution " << solution.moves << " moves\n";
        } else {
            out << "UNSOLVABLE\n";
            allGood = false;
        }
        for (const IgnoredLine& ignored : content.ignored) {
            out << "  line " << ignored.lineNumber << " ignored: " << describeIgnoredLine(ignored) << '\n';
        }
        // Measures, faults and framing are all reported even for an unsolvable board, and any of
        // them can clear allGood.
        if (!reportMeasures(measureBoard(board), out)) allGood = false;
        if (!reportFaults(level.path, content, board, out)) allGood = false;
        if (!reportFraming(frameBoard(board, picture), shape, out)) allGood = false;
    }
    return allGood ? exitOk : exitFailed;
}

int measureCommand(const std::string& levelPath, std::ostream& out, std::ostream& err) {
    const std::optional<LevelFileContent> content = readLevelOrComplain(levelPath, err);
    if (!content) return exitBadInput;
    // exitFailed when the board is unsolvable or any present kind makes no difference.
    const BoardMeasures measures = measureBoard(BoardLayout::fromContent(*content));
    const bool everyKindMatters = reportMeasures(measures, out);
    return measures.solvable && everyKindMatters ? exitOk : exitFailed;
}

int mapCommand(const std::string& levelPath, std::ostream& out, std::ostream& err) {
    const std::optional<LevelFileContent> content = readLevelOrComplain(levelPath, err);
    if (!content) return exitBadInput;
    const BoardLayout board = BoardLayout::fromContent(*content);
    out << "start=" << board.start << " goal=" << board.goal << '\n';
    // With no tiles there is no box to print and only "empty board" follows.
    const std::optional<BoardBox> box = tileBox(board);
    if (!box) {
        out << "empty board\n";
    } else {
        out << "origin=" << GridCell{box->x, box->z} << " size=" << box->width << 'x' << box->depth
            << " (one row per z, x growing to the right)\n";
        // Rows run from the box's smallest z, each row covering the box's full width.
        for (int z = box->z; z < box->z + box->depth; ++z) {
            std::string row;
            for (int x = box->x; x < box->x + box->width; ++x) row.push_back(mapCharacter(board.typeAt(x, z)));
            out << row << '\n';
        }
    }
    // The faults are printed but do not change the result: once the file is read, map returns
    // exitOk.
    reportFaults(levelPath, *content, board, out);
    return exitOk;
}

int codeCommand(const std::string& levelPath, std::ostream& out, std::ostream& err) {
    const std::optional<LevelFileContent> content = readLevelOrComplain(levelPath, err);
    if (!content) return exitBadInput;
    const BoardLayout board = BoardLayout::fromContent(*content);
    // A non-empty reason means the board has no code; the reason goes to err.
    const std::string why = whyNoBoardCode(board);
    if (!why.empty()) {
        err << "tumbleford-levels: '" << levelPath << "' has no code: " << why << '\n';
        return exitFailed;
    }
    out << boardCode(board) << '\n';
    return exitOk;
}

int decodeCommand(const std::string& code, const std::string& outPath, std::ostream& out, std::ostream& err) {
    const BoardCodeRead read = readBoardCode(code);
    if (!read.board) {
        err << "tumbleford-levels: not a board code: " << read.refusal << '\n';
        return exitFailed;
    }
    // trunc replaces any existing file; binary writes the text without newline translation.
    std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
    file << levelFileText(*read.board);
    file.close();
    // Checking after close also catches a failure while flushing the last bytes.
    if (!file) {
        err << "tumbleford-levels: cannot write '" << outPath << "'\n";
        return exitFailed;
    }
    out << "wrote '" << outPath << "'\n";
    return exitOk;
}

int replayCommand(const std::string& listPath, const std::string& moves, std::ostream& out, std::ostream& err) {
    // Every letter is checked before any file is read, so a bad letter gives exitBadInput without
    // touching the list; an empty move string passes and prints nothing.
    for (char letter : moves) {
        if (!directionFromLetter(letter) && letter != undoLetter && letter != restartLetter) {
            err << "tumbleford-levels: '" << letter << "' is not a move (use L R U D, Z to undo, X to restart)\n";
            return exitBadInput;
        }
    }
    const std::optional<ListFileContent> list = readListOrComplain(listPath, err);
    if (!list) return exitBadInput;

    // All layouts are pushed before any pointer is taken, since push_back can reallocate and move
    // them; player keeps these pointers, and boards outlives it in this function.
    std::vector<BoardLayout> boards;
    for (const ListedLevel& level : list->levels) {
        const std::optional<LevelFileContent> content = readLevelOrComplain(level.path, err);
        if (!content) return exitBadInput;
        boards.push_back(BoardLayout::fromContent(*content));
    }
    std::vector<const BoardLayout*> boardPointers;
    for (const BoardLayout& board : boards) boardPointers.push_back(&board);

    RulePlayer player(boardPointers);
    for (char letter : moves) {
        MoveReport report;
        if (letter == undoLetter) {
            // Undo's own answer becomes accepted; restart is always accepted.
            report.accepted = player.undo();
        } else if (letter == restartLetter) {
            player.restart();
            report.accepted = true;
        } else {
            // The first loop has already proved that this letter is a direction.
            report = player.move(*directionFromLetter(letter));
        }
        // One line per letter, showing the state after it, whether or not the move was accepted.
        out << "move=" << letter << ' ' << (report.accepted ? "ok" : "refused") << " A=" << player.cubeA
            << " B=" << player.cubeB << " mat=" << materialName(player.material) << " level=" << player.index
            << " moves=" << player.moves << '\n';
        if (report.reachedGoal) out << "goal -> level " << player.index << '\n';
        if (report.restarted) out << "restart\n";
    }
    return exitOk;
}

namespace {

// The board as a level file at outPath, and what it asks of the player.
int writeGenerated(const GeneratedBoard& generated, const std::string& outPath, std::ostream& out, std::ostream& err) {
    // Written the same way as in decodeCommand, with the close-then-check order.
    std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
    file << levelFileText(generated.board);
    file.close();
    if (!file) {
        err << "tumbleford-levels: cannot write '" << outPath << "'\n";
        return exitFailed;
    }
    out << "wrote '" << outPath << "' (" << generated.boardsMeasured << " boards measured)\n";
    // The measures are printed but their result is ignored: a written board gives exitOk.
    reportMeasures(generated.measures, out);
    return exitOk;
}

std::optional<std::uint64_t> seedOrComplain(const std::string& seedText, std::ostream& err) {
    const std::optional<std::uint64_t> seed = seedFromText(seedText);
    // The caller returns exitBadInput after this message.
    if (!seed) err << "tumbleford-levels: '" << seedText << "' is not a seed (a whole number below 2^64)\n";
    return seed;
}

}  // namespace

int generateCommand(const std::string& seedText, const std::string& parText, const std::string& kindNamesText,
                    const std::string& outPath, std::ostream& out, std::ostream& err) {
    // One or two digits only, so the par is 0 to 99 and atoi below cannot overflow; whether that
    // par can be met is left to requestFault. The seed is complained about first.
    const bool parDigits = !parText.empty() && parText.size() <= 2 &&
                           std::all_of(parText.begin(), parText.end(),
                                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    const std::optional<std::uint64_t> seed = seedOrComplain(seedText, err);
    if (!seed) return exitBadInput;
    if (!parDigits) {
        err << "tumbleford-levels: '" << parText << "' is not a par (a whole number)\n";
        return exitBadInput;
    }
    const std::optional<std::vector<int>> kinds = kindsFromNames(kindNamesText);
    if (!kinds) {
        err << "tumbleford-levels: '" << kindNamesText << "' is not a list of kinds (fire, water, change, each once, "
            << "joined by commas)\n";
        return exitBadInput;
    }
    GenerationRequest request;
    request.seed = *seed;
    // Safe with atoi because parText is one or two digits.
    request.par = std::atoi(parText.c_str());
    request.kinds = *kinds;
    // Asking requestFault before the search turns an impossible request into exitBadInput instead
    // of an exitFailed after searching.
    const std::string fault = requestFault(request);
    if (!fault.empty()) {
        err << "tumbleford-levels: no board can be made: " << fault << '\n';
        return exitBadInput;
    }
    const std::optional<GeneratedBoard> generated = generateBoard(request);
    if (!generated) {
        err << "tumbleford-levels: no board found for seed " << seedText << " and par " << parText << '\n';
        return exitFailed;
    }
    return writeGenerated(*generated, outPath, out, err);
}

int endlessCommand(const std::string& seedText, const std::string& boardText, const std::string& outPath,
                   std::ostream& out, std::ostream& err) {
    const std::optional<std::uint64_t> seed = seedOrComplain(seedText, err);
    if (!seed) return exitBadInput;
    // Far past any run a player reaches, and the par stops rising at board 16.
    const bool boardDigits =
        !boardText.empty() && boardText.size() <= 6 && boardText.find_first_not_of("0123456789") == std::string::npos;
    // At most six digits keeps the number within 999999, so atoi cannot overflow; non-digits
    // become 0, which is refused below along with "0".
    const int board = boardDigits ? std::atoi(boardText.c_str()) : 0;
    if (board < 1) {
        err << "tumbleford-levels: '" << boardText << "' is not a board number (from 1)\n";
        return exitBadInput;
    }
    const EndlessRun run(*seed);
    // Board numbers start at 1 while the run counts from 0, so board 1 is index 0.
    const std::optional<GeneratedBoard> generated = run.board(static_cast<std::size_t>(board - 1));
    if (!generated) {
        err << "tumbleford-levels: no board " << board << " found for the run of seed " << seedText << '\n';
        return exitFailed;
    }
    return writeGenerated(*generated, outPath, out, err);
}
