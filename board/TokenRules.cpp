#include "board/TokenRules.h"

#include <algorithm>

namespace {

constexpr int lowHeight = BlockGeometry::lowHeight;
constexpr int highHeight = BlockGeometry::highHeight;

bool isNegative(RollDirection direction) {
    return direction == RollDirection::Left || direction == RollDirection::Up;
}

// The roll table. Rows are the poses before the roll; each names, by index
// into the pivot offsets below, cube A's and cube B's pivot for the negative
// directions (Left, Up) and the positive ones (Right, Down). Both pivots of a
// row name the same world line: the whole block's bottom edge two units
// beyond the centre of the cube that leads the roll.
//
//   index  offset (w = d = h = 4)
//     0    (-w/2,  -h/2,  -d/2)  = (-2, -2, -2)
//     1    ( w/2,  -h/2,   d/2)  = ( 2, -2,  2)
//     2    (-3w/2, -h/2,  -d/2)  = (-6, -2, -2)
//     3    (-w/2,  -h/2, -3d/2)  = (-2, -2, -6)
//     4    (-w/2, -3h/2,  -d/2)  = (-2, -6, -2)
//     5    ( 3w/2, -h/2,   d/2)  = ( 6, -2,  2)
//     6    ( w/2,  -h/2,  3d/2)  = ( 2, -2,  6)
//     7    ( w/2, -3h/2,   d/2)  = ( 2, -6,  2)
struct RollTableRow {
    PivotChoice negative;
    PivotChoice positive;
};

enum PoseRow { AlongXAFirst, AlongXBFirst, AlongZAFirst, AlongZBFirst, UprightAOnTop, UprightBOnTop };

constexpr RollTableRow rollTable[] = {
    /* lying along x, A.x <  B.x */ {{0, 2}, {5, 1}},
    /* lying along x, A.x >= B.x */ {{2, 0}, {1, 5}},
    /* lying along z, A.z <  B.z */ {{0, 3}, {6, 1}},
    /* lying along z, A.z >= B.z */ {{3, 0}, {1, 6}},
    /* upright, A on top         */ {{4, 0}, {7, 1}},
    /* upright, B on top         */ {{0, 4}, {1, 7}},
};

PoseRow poseRow(const CubeCell& a, const CubeCell& b) {
    const bool lying = a.height == lowHeight && b.height == lowHeight;
    if (!lying) return a.height == highHeight ? UprightAOnTop : UprightBOnTop;
    if (a.z == b.z) return a.x < b.x ? AlongXAFirst : AlongXBFirst;
    return a.z < b.z ? AlongZAFirst : AlongZBFirst;
}

CubeCell proposeCube(CubeCell cube, RollDirection direction) {
    const int sign = isNegative(direction) ? -1 : 1;
    const bool alongX = direction == RollDirection::Left || direction == RollDirection::Right;
    int step = 1;
    if (cube.height == highHeight) {
        cube.height = lowHeight;
        step = 2;
    }
    (alongX ? cube.x : cube.z) += sign * step;
    return cube;
}

}  // namespace

bool isRollDirection(RollDirection direction) {
    const int value = static_cast<int>(direction);
    return value >= 0 && value < static_cast<int>(allDirections.size());
}

char moveLetter(RollDirection direction) {
    static constexpr char letters[] = {'L', 'R', 'U', 'D'};
    return isRollDirection(direction) ? letters[static_cast<int>(direction)] : '?';
}

std::optional<RollDirection> directionFromLetter(char letter) {
    for (RollDirection direction : allDirections) {
        if (moveLetter(direction) == letter) return direction;
    }
    return std::nullopt;
}

const char* materialName(TokenMaterial material) {
    return material == TokenMaterial::Rock ? "Rock" : "Wood";
}

TokenMaterial otherMaterial(TokenMaterial material) {
    return material == TokenMaterial::Rock ? TokenMaterial::Wood : TokenMaterial::Rock;
}

bool isUpright(const CubeCell& a, const CubeCell& b) {
    return a.x == b.x && a.z == b.z;
}

CubePair startPose(GridCell start) {
    return {{start.x, start.z, lowHeight}, {start.x, start.z, highHeight}};
}

CubePair proposeMove(const CubeCell& cubeA, const CubeCell& cubeB, RollDirection direction) {
    return {proposeCube(cubeA, direction), proposeCube(cubeB, direction)};
}

CubePair stackProposal(const CubeCell& cubeA, const CubeCell& cubeB, CubeCell a, CubeCell b) {
    // A is settled first; B's test uses B as proposed but lands on A as settled.
    if (a == cubeB) a = {b.x, b.z, highHeight};
    if (b == cubeA) b = {a.x, a.z, highHeight};
    return {a, b};
}

MoveDecision decideCells(const CubePair& targets, int typeA, int typeB) {
    MoveDecision decision;
    if (typeA == SquareType::Empty || typeB == SquareType::Empty) return decision;
    decision.accepted = true;
    decision.targetA = targets.a;
    decision.targetB = targets.b;
    decision.togglesMaterial = isUpright(targets.a, targets.b) && typeA == SquareType::Change;
    return decision;
}

bool endsOnGoal(const CubeCell& a, const CubeCell& b, GridCell goal) {
    return a.x == goal.x && a.z == goal.z && b.x == goal.x && b.z == goal.z;
}

GridCell cellAhead(const CubeCell& a, const CubeCell& b, RollDirection direction) {
    switch (direction) {
        case RollDirection::Left:
            return {std::min(a.x, b.x) - 1, a.z};
        case RollDirection::Right:
            return {std::max(a.x, b.x) + 1, a.z};
        case RollDirection::Up:
            return {a.x, std::min(a.z, b.z) - 1};
        default:
            return {a.x, std::max(a.z, b.z) + 1};
    }
}

bool tilesRestartFor(int typeA, int typeB, TokenMaterial material) {
    const bool onFire = typeA == SquareType::Fire || typeB == SquareType::Fire;
    const bool onWater = typeA == SquareType::Water || typeB == SquareType::Water;
    return (onFire && material == TokenMaterial::Wood) || (onWater && material == TokenMaterial::Rock);
}

RestartCause tileRestartCause(TokenMaterial material) {
    return material == TokenMaterial::Wood ? RestartCause::Fire : RestartCause::Water;
}

PivotOffsets makePivotOffsets(int width, int depth, int height) {
    const float halfW = static_cast<float>(width / 2);
    const float halfD = static_cast<float>(depth / 2);
    const float halfH = static_cast<float>(height / 2);
    const float threeHalvesW = static_cast<float>(3 * width / 2);
    const float threeHalvesD = static_cast<float>(3 * depth / 2);
    const float threeHalvesH = static_cast<float>(3 * height / 2);
    return {glm::vec3(-halfW, -halfH, -halfD),        glm::vec3(halfW, -halfH, halfD),
            glm::vec3(-threeHalvesW, -halfH, -halfD), glm::vec3(-halfW, -halfH, -threeHalvesD),
            glm::vec3(-halfW, -threeHalvesH, -halfD), glm::vec3(threeHalvesW, -halfH, halfD),
            glm::vec3(halfW, -halfH, threeHalvesD),   glm::vec3(halfW, -threeHalvesH, halfD)};
}

PivotChoice choosePivots(const CubeCell& cubeA, const CubeCell& cubeB, RollDirection direction) {
    const RollTableRow& row = rollTable[poseRow(cubeA, cubeB)];
    return isNegative(direction) ? row.negative : row.positive;
}

RollAxes makeRollAxes() {
    // Indexed by RollDirection: Left, Right, Up, Down.
    return {glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(0.0f, 0.0f, -1.0f), glm::vec3(-1.0f, 0.0f, 0.0f),
            glm::vec3(1.0f, 0.0f, 0.0f)};
}
