#include "md2/Md2TriangleRuns.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "md2/Md2Corners.h"

namespace {

// The driver computes clip positions in floats in an order of its own; a
// ball counts as beyond a plane only when it is beyond it by more than that
// arithmetic can differ by.
constexpr float planeMargin = 1e-3f;

// The six planes that bound clip space (-w <= x, y, z <= w), pulled back
// into the model's space and scaled to a unit normal: a model point p lies
// dot(plane, (p, 1)) inside plane. A degenerate matrix gives planes of NaN,
// which leave every run in.
std::array<glm::vec4, 6> clipPlanes(const glm::mat4& clipFromModel) {
    const glm::mat4 rows = glm::transpose(clipFromModel);
    std::array<glm::vec4, 6> planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                    rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
    return planes;
}

}  // namespace

Md2TriangleRuns::Md2TriangleRuns(const float* positions, const std::vector<std::uint32_t>& order,
                                 std::size_t trianglesPerRun) {
    const std::size_t indicesPerRun = 3 * std::max<std::size_t>(trianglesPerRun, 1);
    for (std::size_t first = 0; first + 3 <= order.size(); first += indicesPerRun) {
        const std::size_t count = std::min(indicesPerRun, order.size() - first) / 3 * 3;
        auto cornerAt = [&](std::size_t i) {
            const float* corner = positions + std::size_t{order[i]} * md2PositionComponents;
            return glm::vec3(corner[0], corner[1], corner[2]);
        };
        glm::vec3 low = cornerAt(first);
        glm::vec3 high = low;
        for (std::size_t i = first + 1; i < first + count; ++i) {
            low = glm::min(low, cornerAt(i));
            high = glm::max(high, cornerAt(i));
        }
        const glm::vec3 centre = 0.5f * (low + high);
        float radius = 0.0f;
        for (std::size_t i = first; i < first + count; ++i)
            radius = std::max(radius, glm::length(cornerAt(i) - centre));
        runs.push_back({centre, radius, glm::length(centre) + radius, {first, count}});
    }
}

void Md2TriangleRuns::visibleRanges(const glm::mat4& clipFromModel, std::vector<Md2IndexRange>& ranges) const {
    const std::array<glm::vec4, 6> planes = clipPlanes(clipFromModel);
    ranges.clear();
    for (const Run& run : runs) {
        bool outside = false;
        for (const glm::vec4& plane : planes) {
            const float distance = glm::dot(glm::vec3(plane), run.centre) + plane.w;
            const float margin = planeMargin * (run.distanceFromOrigin + std::fabs(plane.w));
            if (distance < -run.radius - margin) {
                outside = true;
                break;
            }
        }
        if (outside) continue;
        if (!ranges.empty() && ranges.back().first + ranges.back().count == run.indices.first) {
            ranges.back().count += run.indices.count;
        } else {
            ranges.push_back(run.indices);
        }
    }
}

const std::vector<Md2IndexRange>& Md2TriangleRuns::visibleRanges(const glm::mat4& clipFromModel,
                                                                 Md2ViewRanges& view) const {
    if (!view.known || view.clipFromModel != clipFromModel) {
        visibleRanges(clipFromModel, view.ranges);
        view.clipFromModel = clipFromModel;
        view.known = true;
    }
    return view.ranges;
}
