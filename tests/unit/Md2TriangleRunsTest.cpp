#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "md2/Md2Corners.h"
#include "md2/Md2TriangleRuns.h"

namespace {

// A latitude-longitude sphere seen from inside, laid out as the static
// meshes lay out their corners: four floats a corner, three indices a
// triangle, a row of cells after another.
struct SphereMesh {
    std::vector<float> positions;
    std::vector<std::uint32_t> order;
};

SphereMesh sphere(glm::vec3 centre, float radius, int columns, int rows) {
    SphereMesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float longitude = glm::two_pi<float>() * static_cast<float>(column) / static_cast<float>(columns);
            const float polar = glm::pi<float>() * static_cast<float>(row) / static_cast<float>(rows);
            const glm::vec3 point = centre + radius * glm::vec3(std::sin(polar) * std::cos(longitude), std::cos(polar),
                                                                std::sin(polar) * std::sin(longitude));
            mesh.positions.insert(mesh.positions.end(), {point.x, point.y, point.z, 1.0f});
        }
    }
    const auto corner = [&](int row, int column) { return static_cast<std::uint32_t>(row * (columns + 1) + column); };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            mesh.order.insert(mesh.order.end(),
                              {corner(row, column), corner(row + 1, column), corner(row, column + 1)});
            mesh.order.insert(mesh.order.end(),
                              {corner(row, column + 1), corner(row + 1, column), corner(row + 1, column + 1)});
        }
    }
    return mesh;
}

glm::vec4 clipPosition(const SphereMesh& mesh, const glm::mat4& clipFromModel, std::uint32_t corner) {
    const float* at = &mesh.positions[std::size_t{corner} * md2PositionComponents];
    return clipFromModel * glm::vec4(at[0], at[1], at[2], 1.0f);
}

// Whether all three corners of the triangle lie beyond one plane of clip
// space: the only triangles that can be left out without losing a pixel.
bool beyondOnePlane(const SphereMesh& mesh, const glm::mat4& clipFromModel, std::size_t firstIndex) {
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            bool allBeyond = true;
            for (std::size_t i = firstIndex; i < firstIndex + 3; ++i) {
                const glm::vec4 clip = clipPosition(mesh, clipFromModel, mesh.order[i]);
                allBeyond = allBeyond && side * clip[axis] > clip.w;
            }
            if (allBeyond) return true;
        }
    }
    return false;
}

std::vector<bool> drawnTriangles(const std::vector<Md2IndexRange>& ranges, std::size_t triangleCount) {
    std::vector<bool> drawn(triangleCount, false);
    for (const Md2IndexRange& range : ranges) {
        for (std::size_t index = range.first; index < range.first + range.count; index += 3) drawn[index / 3] = true;
    }
    return drawn;
}

struct View {
    const char* name;
    glm::vec3 eye;
    float yawDegrees;
    float pitchDegrees;
};

// From inside the sphere, looking every way: no triangle that may reach a
// pixel is left out, the ranges keep the mesh's order and are merged, and a
// view that shows a part of the sphere leaves most of the rest out.
TEST(Md2TriangleRuns, LeaveOutOnlyTrianglesWhollyOutsideTheView) {
    const SphereMesh mesh = sphere(glm::vec3(98.0f, 0.0f, 98.0f), 700.0f, 64, 32);
    const std::size_t triangleCount = mesh.order.size() / 3;
    const Md2TriangleRuns runs(mesh.positions.data(), mesh.order, 16);
    ASSERT_EQ(runs.runCount(), triangleCount / 16);
    const glm::mat4 projection = glm::perspective(glm::radians(45.0f), 4.0f / 3.0f, 1.0f, 1000.0f);
    const View views[] = {
        {"over the board, looking down at it", {98.0f, 120.0f, -60.0f}, 0.0f, -35.0f},
        {"turned left", {98.0f, 120.0f, -60.0f}, 40.0f, -35.0f},
        {"turned right", {98.0f, 120.0f, -60.0f}, -40.0f, -35.0f},
        {"at the centre, level", {98.0f, 0.0f, 98.0f}, 90.0f, 0.0f},
        {"straight up at a pole", {98.0f, 0.0f, 98.0f}, 0.0f, 90.0f},
        {"straight down at the other", {0.0f, 150.0f, 0.0f}, 10.0f, -90.0f},
        {"near the wall, facing it", {700.0f, 0.0f, 98.0f}, -90.0f, 0.0f},
    };
    for (const View& view : views) {
        const glm::mat4 turn =
            glm::rotate(glm::rotate(glm::mat4(1.0f), glm::radians(-view.pitchDegrees), glm::vec3(1.0f, 0.0f, 0.0f)),
                        glm::radians(-view.yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
        const glm::mat4 clipFromModel = projection * glm::translate(turn, -view.eye);
        std::vector<Md2IndexRange> ranges{{7, 7}};  // stale contents are replaced
        runs.visibleRanges(clipFromModel, ranges);

        ASSERT_FALSE(ranges.empty()) << view.name;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].first % 3, 0u) << view.name;
            EXPECT_EQ(ranges[i].count % 3, 0u) << view.name;
            EXPECT_GT(ranges[i].count, 0u) << view.name;
            if (i > 0) {
                EXPECT_GT(ranges[i].first, ranges[i - 1].first + ranges[i - 1].count) << view.name;
            }
        }
        EXPECT_LE(ranges.back().first + ranges.back().count, mesh.order.size()) << view.name;

        const std::vector<bool> drawn = drawnTriangles(ranges, triangleCount);
        std::size_t drawnCount = 0;
        for (std::size_t triangle = 0; triangle < triangleCount; ++triangle) {
            drawnCount += drawn[triangle];
            if (!drawn[triangle]) {
                EXPECT_TRUE(beyondOnePlane(mesh, clipFromModel, 3 * triangle))
                    << view.name << ": triangle " << triangle << " left out";
            }
        }
        EXPECT_LT(drawnCount, triangleCount / 2) << view.name;
    }
}

// What has no clear view draws everything, and what has nothing draws
// nothing.
TEST(Md2TriangleRuns, EdgeCases) {
    const SphereMesh mesh = sphere(glm::vec3(0.0f), 10.0f, 8, 4);
    const std::size_t indexCount = mesh.order.size();
    std::vector<Md2IndexRange> ranges;

    const Md2TriangleRuns runs(mesh.positions.data(), mesh.order, 5);
    runs.visibleRanges(glm::mat4(0.0f), ranges);
    ASSERT_EQ(ranges.size(), 1u) << "a degenerate view leaves nothing out";
    EXPECT_EQ(ranges[0].first, 0u);
    EXPECT_EQ(ranges[0].count, indexCount);

    const glm::mat4 nanView(NAN);
    runs.visibleRanges(nanView, ranges);
    ASSERT_EQ(ranges.size(), 1u) << "a view of NaN leaves nothing out";
    EXPECT_EQ(ranges[0].count, indexCount);

    // Seen whole from outside, far away: one range of every index, the last
    // run shorter than the others.
    const glm::mat4 wholeView =
        glm::perspective(glm::radians(45.0f), 1.0f, 1.0f, 1000.0f) *
        glm::lookAt(glm::vec3(0.0f, 0.0f, 100.0f), glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    runs.visibleRanges(wholeView, ranges);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].count, indexCount);
    EXPECT_EQ(runs.runCount(), (indexCount / 3 + 4) / 5);

    // Behind the camera: nothing.
    const glm::mat4 awayView =
        glm::perspective(glm::radians(45.0f), 1.0f, 1.0f, 1000.0f) *
        glm::lookAt(glm::vec3(0.0f, 0.0f, 100.0f), glm::vec3(0.0f, 0.0f, 200.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    runs.visibleRanges(awayView, ranges);
    EXPECT_TRUE(ranges.empty());

    const Md2TriangleRuns none(mesh.positions.data(), {}, 16);
    none.visibleRanges(wholeView, ranges);
    EXPECT_EQ(none.runCount(), 0u);
    EXPECT_TRUE(ranges.empty());
}

bool sameRanges(const std::vector<Md2IndexRange>& a, const std::vector<Md2IndexRange>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first || a[i].count != b[i].count) return false;
    }
    return true;
}

// A kept view answers as a fresh one would, through any sequence of views,
// and a view not yet known is worked out whatever its ranges hold.
TEST(Md2TriangleRuns, KeptViewAnswersAsAFreshOne) {
    const SphereMesh mesh = sphere(glm::vec3(0.0f), 500.0f, 32, 16);
    const Md2TriangleRuns runs(mesh.positions.data(), mesh.order, 8);
    const glm::mat4 projection = glm::perspective(glm::radians(45.0f), 4.0f / 3.0f, 1.0f, 1000.0f);
    Md2ViewRanges kept;
    kept.ranges = {{0, 3}};
    for (float yaw : {0.0f, 0.0f, 90.0f, 90.0f, 0.0f, 200.0f}) {
        const glm::mat4 clipFromModel =
            projection * glm::rotate(glm::mat4(1.0f), glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f));
        std::vector<Md2IndexRange> fresh;
        runs.visibleRanges(clipFromModel, fresh);
        EXPECT_TRUE(sameRanges(runs.visibleRanges(clipFromModel, kept), fresh)) << "yaw " << yaw;
    }
}

}  // namespace
