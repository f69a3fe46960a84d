#pragma once
// Where the block rests and what it is made of, as one small number: the
// searches over a board (the solver, the measures, the generator) index
// their tables by it. Cube B is always next to cube A, above or below it,
// so a state is cube A's cell and height, B's side of A, and the material.

#include "board/GridCell.h"
#include "board/TokenRules.h"

namespace blockState {

enum BSide { Above, Below, PlusX, MinusX, PlusZ, MinusZ, sideCount };

constexpr int heightCount = 2;
constexpr int materialCount = 2;
// Every state of a block whose cubes both rest on grid cells.
constexpr int count = gridSize * gridSize * heightCount * sideCount * materialCount;

struct State {
    CubeCell a;
    CubeCell b;
    TokenMaterial material;
};

inline int sideOf(const CubeCell& a, const CubeCell& b) {
    if (b.x == a.x && b.z == a.z) return b.height > a.height ? Above : Below;
    if (b.z == a.z) return b.x > a.x ? PlusX : MinusX;
    return b.z > a.z ? PlusZ : MinusZ;
}

// Both cubes must rest on grid cells.
inline int encode(const State& s) {
    const int high = s.a.height == BlockGeometry::highHeight ? 1 : 0;
    return (((s.a.x * gridSize + s.a.z) * heightCount + high) * sideCount + sideOf(s.a, s.b)) * materialCount +
           static_cast<int>(s.material);
}

inline State decode(int code) {
    State s;
    s.material = static_cast<TokenMaterial>(code % materialCount);
    code /= materialCount;
    const int side = code % sideCount;
    code /= sideCount;
    const bool high = code % heightCount == 1;
    code /= heightCount;
    s.a = {code / gridSize, code % gridSize, high ? BlockGeometry::highHeight : BlockGeometry::lowHeight};
    s.b = s.a;
    switch (side) {
        case Above:
            s.b.height = BlockGeometry::highHeight;
            break;
        case Below:
            s.b.height = BlockGeometry::lowHeight;
            break;
        case PlusX:
            ++s.b.x;
            break;
        case MinusX:
            --s.b.x;
            break;
        case PlusZ:
            ++s.b.z;
            break;
        default:
            --s.b.z;
            break;
    }
    return s;
}

}  // namespace blockState
