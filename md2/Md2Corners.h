#pragma once
// A model's triangle corners as the draws feed them to OpenGL. A corner is
// a pair (vertex index, texture coordinate index), and every triangle corner
// with the same pair gets the same values, so each distinct corner is built
// and shaded once and the triangles index them. Per distinct corner, floats
// tightly packed, the arrays back to back in one block:
//
//   array                components  corner (vertex v, texture coordinate c)
//   positions            4           (scale × p.x, -scale × p.y, scale × p.z, 1),
//                                    p = pose[v].position
//   normals              3           pose[v].normal, as it is
//   texture coordinates  2           (s / skinWidth, -t / skinHeight),
//                                    (s, t) = texCoords[c]
//
// The negated t samples, under the repeat wrap every texture gets, the row
// 1 - t / skinHeight: the format counts t from the top of the skin, OpenGL
// from the bottom. Indices must lie inside their tables (checkMd2File).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "md2/Md2Format.h"

constexpr int md2PositionComponents = 4;
constexpr int md2NormalComponents = 3;
constexpr int md2TexCoordComponents = 2;
constexpr int md2CornerComponents = md2PositionComponents + md2NormalComponents + md2TexCoordComponents;

struct Md2CornerKey {
    std::int16_t vertex;
    std::int16_t texCoord;
};

struct Md2CornerIndex {
    // In the order the triangles first use them.
    std::vector<Md2CornerKey> distinct;
    // Every triangle corner, in triangle order and within a triangle in
    // index order 0, 1, 2: its place in distinct. What the draw indexes by.
    std::vector<std::uint32_t> order;
};

Md2CornerIndex indexMd2Corners(const Md2Triangle* triangles, std::int32_t numTriangles);

// Offsets and sizes in floats of the three arrays of cornerCount corners.
struct Md2CornerLayout {
    std::size_t cornerCount = 0;
    std::size_t positionsOffset = 0;
    std::size_t normalsOffset = 0;
    std::size_t texCoordsOffset = 0;
    std::size_t floatCount = 0;
};

Md2CornerLayout md2CornerLayout(std::size_t cornerCount);

// The positions alone, as the depth pass needs them.
void buildMd2CornerPositions(const Md2Vertex* pose, const std::vector<Md2CornerKey>& corners, float scale,
                             float* positions);
// The whole block, laid out by md2CornerLayout(corners.size()).
void buildMd2Corners(const Md2Vertex* pose, const Md2TexCoord* texCoords, std::int32_t skinWidth,
                     std::int32_t skinHeight, const std::vector<Md2CornerKey>& corners, float scale, float* block);
