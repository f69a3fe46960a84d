#pragma once
// Board coordinates and square type codes, shared by the game, its tools and
// its tests. Every board is a fixed 50 x 50 grid; cell (x, z) has its origin
// at world (cellPitch x, 0, cellPitch z), x running along world x and z along
// world z.

namespace SquareType {
// Codes as level files write them. Any other code is stored and reported
// as it is; the rules refuse only Empty, so the block may rest on it.
enum : int { Empty = 0, Stone = 1, Fire = 2, Water = 3, Start = 4, Goal = 5, Change = 6 };
}  // namespace SquareType

inline bool isKnownSquareType(int type) {
    return type >= SquareType::Empty && type <= SquareType::Change;
}

constexpr int gridSize = 50;
// World units between neighbouring cells, along x and along z alike: what
// the rules, the squares, the camera and the generated models all place by.
constexpr int cellPitch = 4;

struct GridCell {
    int x = 0;
    int z = 0;

    bool operator==(const GridCell& other) const { return x == other.x && z == other.z; }
    bool operator!=(const GridCell& other) const { return !(*this == other); }
};

inline bool isOnGrid(int x, int z) {
    return x >= 0 && x < gridSize && z >= 0 && z < gridSize;
}
