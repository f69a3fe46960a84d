#pragma once
// The rules of the block: two cubes, A and B, one cell each, that either
// stand upright on one cell (one cube at lowHeight, the other on top at
// highHeight) or lie on two neighbouring cells (both at lowHeight). A move
// tips the block by 90 degrees about its bottom edge on the side it moves
// to. Left lowers x, Right raises x, Up lowers z, Down raises z. Heights are
// the world y of a cube's centre; board cells are cellPitch world units
// apart and a cube is cubeHeight tall. Angles are in degrees.
//
// No GL here: the game's Token, the solver, the level tool and the tests all
// decide with these functions.

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

#include "board/GridCell.h"

struct BlockGeometry {
    static constexpr int cubeHeight = 4;
    static constexpr int lowHeight = 2;
    static constexpr int highHeight = 6;
};

struct CubeCell {
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::int32_t height = BlockGeometry::lowHeight;

    bool operator==(const CubeCell& other) const { return x == other.x && z == other.z && height == other.height; }
    bool operator!=(const CubeCell& other) const { return !(*this == other); }
};

enum class RollDirection : int { Left = 0, Right = 1, Up = 2, Down = 3 };
enum class TokenMaterial : int { Wood = 0, Rock = 1 };

constexpr std::array<RollDirection, 4> allDirections = {RollDirection::Left, RollDirection::Right, RollDirection::Up,
                                                        RollDirection::Down};

bool isRollDirection(RollDirection direction);
// L, R, U, D: the letters of solutions and replays.
char moveLetter(RollDirection direction);
std::optional<RollDirection> directionFromLetter(char letter);
const char* materialName(TokenMaterial material);
TokenMaterial otherMaterial(TokenMaterial material);

struct CubePair {
    CubeCell a;
    CubeCell b;
};

bool isUpright(const CubeCell& a, const CubeCell& b);
// Upright on the cell, cube A at the bottom: how every level starts.
CubePair startPose(GridCell start);

// Each cube on its own: a top cube falls to the board two cells over, a
// bottom cube moves one cell.
CubePair proposeMove(const CubeCell& cubeA, const CubeCell& cubeB, RollDirection direction);

// The proposal checked against the board: a cube proposed onto the other
// cube's current cell ends on top of it instead (A is looked at first), and
// both cells must hold a tile. Standing upright on Change switches the
// material as the roll starts.
struct MoveDecision {
    bool accepted = false;
    CubeCell targetA;
    CubeCell targetB;
    bool togglesMaterial = false;
};

CubePair stackProposal(const CubeCell& cubeA, const CubeCell& cubeB, CubeCell a, CubeCell b);
MoveDecision decideCells(const CubePair& targets, int typeA, int typeB);

template <class Board>
MoveDecision decideMove(const Board& board, const CubeCell& cubeA, const CubeCell& cubeB, const CubeCell& a,
                        const CubeCell& b) {
    const CubePair targets = stackProposal(cubeA, cubeB, a, b);
    return decideCells(targets, board.typeAt(targets.a.x, targets.a.z), board.typeAt(targets.b.x, targets.b.z));
}

bool endsOnGoal(const CubeCell& a, const CubeCell& b, GridCell goal);
// The cell just past the block's leading side in a roll's direction: beside
// an upright block, beside the leading cube of a lying one.
GridCell cellAhead(const CubeCell& a, const CubeCell& b, RollDirection direction);
bool tilesRestartFor(int typeA, int typeB, TokenMaterial material);

// Why a board starts again: wood burns on fire, rock sinks in water, or the
// player asked. Only wood can burn and only rock can sink, so the material
// names the tile.
enum class RestartCause { Fire, Water, Key };
RestartCause tileRestartCause(TokenMaterial material);

template <class Board>
bool tilesRestart(const Board& board, const CubeCell& a, const CubeCell& b, TokenMaterial material) {
    return tilesRestartFor(board.typeAt(a.x, a.z), board.typeAt(b.x, b.z), material);
}

// The end of a landed roll, in the one order the rules allow: the goal
// first, and reaching it enters the next board (enterNextBoard puts the
// block on its start); then the tiles under the block, on whichever board
// it now stands, and restartOnTiles(cause) when they burn or sink it. The
// player has cubeA, cubeB, material and board() (with goal and typeAt):
// the game's Token and the RulePlayer both end their rolls here.
struct RollEnd {
    bool reachedGoal = false;
    bool restarted = false;
};

template <class Player, class EnterNextBoard, class RestartOnTiles>
RollEnd endOfRoll(const Player& player, EnterNextBoard enterNextBoard, RestartOnTiles restartOnTiles) {
    RollEnd end;
    if (endsOnGoal(player.cubeA, player.cubeB, player.board().goal)) {
        end.reachedGoal = true;
        enterNextBoard();
    }
    if (tilesRestart(player.board(), player.cubeA, player.cubeB, player.material)) {
        end.restarted = true;
        restartOnTiles(tileRestartCause(player.material));
    }
    return end;
}

// One whole roll on one board, with no animation in between: what the solver
// steps through. restarts is only meaningful when the roll does not end on
// the goal (the goal leaves the board before the tiles are looked at).
struct RollResult {
    bool accepted = false;
    CubeCell cubeA;
    CubeCell cubeB;
    TokenMaterial material = TokenMaterial::Wood;
    bool reachesGoal = false;
    bool restarts = false;
};

template <class Board>
RollResult rollOnce(const Board& board, const CubeCell& cubeA, const CubeCell& cubeB, TokenMaterial material,
                    RollDirection direction) {
    RollResult result;
    const CubePair proposal = proposeMove(cubeA, cubeB, direction);
    const MoveDecision decision = decideMove(board, cubeA, cubeB, proposal.a, proposal.b);
    if (!decision.accepted) return result;
    result.accepted = true;
    result.cubeA = decision.targetA;
    result.cubeB = decision.targetB;
    result.material = decision.togglesMaterial ? otherMaterial(material) : material;
    result.reachesGoal = endsOnGoal(result.cubeA, result.cubeB, board.goal);
    result.restarts = tilesRestart(board, result.cubeA, result.cubeB, result.material);
    return result;
}

// The roll's geometry. A pivot is a point on the block's leading bottom edge,
// relative to one cube's centre; the eight candidates are built from the
// sizes with integer halving, and the roll table picks one for each cube.
using PivotOffsets = std::array<glm::vec3, 8>;
PivotOffsets makePivotOffsets(int width, int depth, int height);

struct PivotChoice {
    int pivotA = 0;  // indices into PivotOffsets
    int pivotB = 0;
};
// Read with the cells before the roll.
PivotChoice choosePivots(const CubeCell& cubeA, const CubeCell& cubeB, RollDirection direction);

// Every roll turns by a positive angle about its direction's axis.
using RollAxes = std::array<glm::vec3, 4>;
RollAxes makeRollAxes();
