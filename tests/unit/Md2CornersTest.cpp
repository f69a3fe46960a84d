#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "md2/Md2Corners.h"
#include "md2/Md2Normals.h"
#include "md2/Md2Pose.h"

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

// The frame's loops over every animated vertex work four floats at a time;
// each float must still be the one the formula gives one axis at a time, to
// the bit, since pictures are compared exactly. Every byte value on every
// axis, under scales and shifts that round.
TEST(Md2Corners, PosesAndPositionsAreTheOneAxisFormulaToTheBit) {
    std::vector<Md2PackedVertex> fromVertices;
    std::vector<Md2PackedVertex> toVertices;
    for (int v = 0; v < 256; ++v) {
        const auto byte = [](int value) { return static_cast<std::uint8_t>(value & 0xff); };
        fromVertices.push_back({byte(v), byte(255 - v), byte(v * 7), byte(v % 162)});
        toVertices.push_back({byte(v * 13 + 5), byte(v), byte(255 - v * 3), byte((v * 5) % 162)});
    }
    Md2Frame from{{0.1f, 0.0377f, 1.3f}, {-12.7f, 0.333f, 100.01f}, "from", fromVertices.data()};
    Md2Frame to{{0.097f, 0.04f, 1.29f}, {-12.69f, 0.3f, 99.9f}, "to", toVertices.data()};
    const int count = static_cast<int>(fromVertices.size());
    std::vector<Md2Vertex> blendedPose(fromVertices.size());
    std::vector<Md2CornerKey> corners;
    for (int v = count - 1; v >= 0; --v) corners.push_back({static_cast<std::int16_t>(v), 0});

    for (float fraction : {0.0f, 0.1f, 1.0f / 3.0f, 0.5f, 0.999f, 1.0f}) {
        blendMd2Frames(from, to, fraction, count, blendedPose.data());
        const float keep = 1.0f - fraction;
        int differing = 0;
        for (int v = 0; v < count; ++v) {
            const std::uint8_t a[3] = {fromVertices[v].x, fromVertices[v].y, fromVertices[v].z};
            const std::uint8_t b[3] = {toVertices[v].x, toVertices[v].y, toVertices[v].z};
            for (int axis = 0; axis < 3; ++axis) {
                const float expected = keep * (static_cast<float>(a[axis]) * from.scale[axis] + from.translate[axis]) +
                                       fraction * (static_cast<float>(b[axis]) * to.scale[axis] + to.translate[axis]);
                differing += std::memcmp(&expected, &blendedPose[v].position[axis], sizeof expected) != 0;
            }
            differing += std::memcmp(blendedPose[v].normal, md2Normals[toVertices[v].normalIndex],
                                     sizeof blendedPose[v].normal) != 0;
        }
        EXPECT_EQ(differing, 0) << "fraction " << fraction;

        for (float scale : {1.0f, 0.1f, 2.5f}) {
            std::vector<float> positions(corners.size() * md2PositionComponents);
            buildMd2CornerPositions(blendedPose.data(), corners, scale, positions.data());
            int differingPositions = 0;
            for (std::size_t c = 0; c < corners.size(); ++c) {
                const float* p = blendedPose[corners[c].vertex].position;
                const float expected[4] = {scale * p[0], -scale * p[1], scale * p[2], 1.0f};
                differingPositions +=
                    std::memcmp(expected, &positions[c * md2PositionComponents], sizeof expected) != 0;
            }
            EXPECT_EQ(differingPositions, 0) << "fraction " << fraction << ", scale " << scale;
        }
    }
}

}  // namespace
