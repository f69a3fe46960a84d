#include <gtest/gtest.h>

#include <vector>

#include "md2/Md2Corners.h"

namespace {

// Three vertices, two triangles that use them in different orders, and
// texture coordinates on a 128 x 128 skin.
const Md2Vertex pose[] = {
    {{1, 2, 3}, {0.0f, 1.0f, 0.0f}},
    {{-4, 0.5f, 0}, {0.6f, -0.8f, 0.0f}},
    {{0, -1, 10}, {0.0f, 0.0f, -1.0f}},
};
const Md2TexCoord texCoords[] = {{64, 32}, {0, 128}, {-32, 200}};
const Md2Triangle triangles[] = {
    {{0, 1, 2}, {0, 1, 2}},
    {{2, 0, 0}, {2, 2, 1}},
};
constexpr int triangleCount = 2;

TEST(Md2Corners, ArraysPerCornerInTriangleOrder) {
    const Md2CornerLayout layout = md2CornerLayout(triangleCount);
    ASSERT_EQ(layout.cornerCount, 6u);
    std::vector<float> block(layout.floatCount, -99.0f);

    buildMd2CornerPositions(pose, triangles, triangleCount, 2.0f, block.data() + layout.positionsOffset);
    buildMd2CornerNormals(pose, triangles, triangleCount, block.data() + layout.normalsOffset);
    buildMd2CornerTexCoords(texCoords, triangles, triangleCount, 128, 128, block.data() + layout.texCoordsOffset);

    // Scaled by 2, y negated, w = 1.
    const std::vector<float> positions = {
        2, -4, 6, 1,   -8, -1, 0, 1,   0, 2, 20, 1,
        0, 2, 20, 1,   2, -4, 6, 1,    2, -4, 6, 1,
    };
    // As they are: y not negated.
    const std::vector<float> normals = {
        0, 1, 0,   0.6f, -0.8f, 0,   0, 0, -1,
        0, 0, -1,  0, 1, 0,          0, 1, 0,
    };
    // (s / 128, -t / 128): (64, 32) becomes (0.5, -0.25).
    const std::vector<float> coordinates = {
        0.5f, -0.25f,   0, -1,           -0.25f, -1.5625f,
        -0.25f, -1.5625f,  -0.25f, -1.5625f,  0, -1,
    };
    const auto part = [&block](std::size_t offset, std::size_t count) {
        return std::vector<float>(block.begin() + static_cast<std::ptrdiff_t>(offset),
                                  block.begin() + static_cast<std::ptrdiff_t>(offset + count));
    };
    EXPECT_EQ(part(layout.positionsOffset, positions.size()), positions);
    EXPECT_EQ(part(layout.normalsOffset, normals.size()), normals);
    EXPECT_EQ(part(layout.texCoordsOffset, coordinates.size()), coordinates);
    EXPECT_EQ(layout.texCoordsOffset + coordinates.size(), block.size());
}

}  // namespace
