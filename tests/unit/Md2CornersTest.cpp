#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

// Five distinct corners: (2, 2) is used twice.
TEST(Md2Corners, EachDistinctCornerOnceAndEveryTriangleCornerIndexed) {
    const Md2CornerIndex index = indexMd2Corners(triangles, triangleCount);
    ASSERT_EQ(index.distinct.size(), 5u);
    const int expectedKeys[5][2] = {{0, 0}, {1, 1}, {2, 2}, {0, 2}, {0, 1}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(index.distinct[i].vertex, expectedKeys[i][0]) << i;
        EXPECT_EQ(index.distinct[i].texCoord, expectedKeys[i][1]) << i;
    }
    EXPECT_EQ(index.order, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 4}));
    EXPECT_TRUE(indexMd2Corners(triangles, 0).order.empty());
    EXPECT_TRUE(indexMd2Corners(nullptr, -3).distinct.empty());
}

// What reaches each triangle corner through the index: the values every
// corner had when the arrays were built per triangle corner.
TEST(Md2Corners, ArraysGiveEveryTriangleCornerItsValues) {
    const Md2CornerIndex index = indexMd2Corners(triangles, triangleCount);
    const Md2CornerLayout layout = md2CornerLayout(index.distinct.size());
    ASSERT_EQ(layout.cornerCount, 5u);
    std::vector<float> block(layout.floatCount, -99.0f);
    buildMd2Corners(pose, texCoords, 128, 128, index.distinct, 2.0f, block.data());

    // Scaled by 2, y negated, w = 1.
    const std::vector<float> positions = {
        2, -4, 6, 1, -8, -1, 0, 1, 0, 2, 20, 1, 0, 2, 20, 1, 2, -4, 6, 1, 2, -4, 6, 1,
    };
    // As they are: y not negated.
    const std::vector<float> normals = {
        0, 1, 0, 0.6f, -0.8f, 0, 0, 0, -1, 0, 0, -1, 0, 1, 0, 0, 1, 0,
    };
    // (s / 128, -t / 128): (64, 32) becomes (0.5, -0.25).
    const std::vector<float> coordinates = {
        0.5f, -0.25f, 0, -1, -0.25f, -1.5625f, -0.25f, -1.5625f, -0.25f, -1.5625f, 0, -1,
    };
    // The per-corner arrays, gathered through the index.
    const auto gathered = [&](std::size_t offset, int components) {
        std::vector<float> values;
        for (std::uint32_t place : index.order) {
            for (int c = 0; c < components; ++c) values.push_back(block[offset + place * components + c]);
        }
        return values;
    };
    EXPECT_EQ(gathered(layout.positionsOffset, md2PositionComponents), positions);
    EXPECT_EQ(gathered(layout.normalsOffset, md2NormalComponents), normals);
    EXPECT_EQ(gathered(layout.texCoordsOffset, md2TexCoordComponents), coordinates);
    EXPECT_EQ(layout.texCoordsOffset + 5 * md2TexCoordComponents, block.size());

    // The depth pass's positions alone are the block's first array.
    std::vector<float> alone(5 * md2PositionComponents);
    buildMd2CornerPositions(pose, index.distinct, 2.0f, alone.data());
    EXPECT_TRUE(std::equal(alone.begin(), alone.end(), block.begin()));
}

}  // namespace
