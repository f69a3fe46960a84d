#pragma once
// Pose to the per-draw arrays: one entry per triangle corner, corners in
// triangle order and within a triangle in index order 0, 1, 2, floats
// tightly packed:
//
//   array                components  corner k of triangle i
//   positions            4           (scale × p.x, -scale × p.y, scale × p.z, 1),
//                                    p = pose[vertex index k].position
//   normals              3           pose[vertex index k].normal, as it is
//   texture coordinates  2           (s / skinWidth, -t / skinHeight),
//                                    (s, t) = texCoords[texture coordinate index k]
//
// The negated t samples, under the repeat wrap every texture gets, the row
// 1 - t / skinHeight: the format counts t from the top of the skin, OpenGL
// from the bottom. Indices must lie inside their tables (checkMd2File).

#include <cstddef>
#include <cstdint>

#include "md2/Md2Format.h"

constexpr int md2PositionComponents = 4;
constexpr int md2NormalComponents = 3;
constexpr int md2TexCoordComponents = 2;
constexpr int md2CornerComponents = md2PositionComponents + md2NormalComponents + md2TexCoordComponents;

// The three arrays back to back in one block, as the draw streams them:
// offsets and sizes in floats.
struct Md2CornerLayout {
    std::size_t cornerCount = 0;
    std::size_t positionsOffset = 0;
    std::size_t normalsOffset = 0;
    std::size_t texCoordsOffset = 0;
    std::size_t floatCount = 0;
};

Md2CornerLayout md2CornerLayout(std::int32_t numTriangles);

void buildMd2CornerPositions(const Md2Vertex* pose, const Md2Triangle* triangles, std::int32_t numTriangles,
                             float scale, float* positions);
void buildMd2CornerNormals(const Md2Vertex* pose, const Md2Triangle* triangles, std::int32_t numTriangles,
                           float* normals);
void buildMd2CornerTexCoords(const Md2TexCoord* texCoords, const Md2Triangle* triangles,
                             std::int32_t numTriangles, std::int32_t skinWidth, std::int32_t skinHeight,
                             float* coordinates);
