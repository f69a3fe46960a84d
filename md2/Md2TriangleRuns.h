#pragma once
// A mesh's triangles cut into runs of consecutive triangles, each with the
// ball around its corners, so that a draw can leave out the runs that lie
// wholly outside the view: the world sphere surrounds the camera, and most
// of it is behind or beside it. A run is left out only when the ball around
// its corners lies, by a margin, beyond one of the view's clipping planes,
// where no part of any of its triangles can reach a pixel; the triangles
// drawn keep their order, so the picture is the full draw's.

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

// Indices [first, first + count) of the mesh's index order.
struct Md2IndexRange {
    std::size_t first;
    std::size_t count;
};

// The ranges one mesh draws in one view, kept while the view stays the same,
// as it does in most frames: the camera moves only while the block rolls or
// the player drags.
struct Md2ViewRanges {
    glm::mat4 clipFromModel{0.0f};
    bool known = false;
    std::vector<Md2IndexRange> ranges;
};

class Md2TriangleRuns {
public:
    Md2TriangleRuns() = default;
    // positions: x, y, z (and a fourth, ignored) per distinct corner, as
    // Md2Corners.h lays them out; order: three corner indices per triangle.
    Md2TriangleRuns(const float* positions, const std::vector<std::uint32_t>& order, std::size_t trianglesPerRun);

    // The index ranges to draw when the mesh's positions go to clip space by
    // clipFromModel: the runs not wholly outside the view, in mesh order,
    // neighbours merged into one range. Fills ranges, reusing its storage.
    void visibleRanges(const glm::mat4& clipFromModel, std::vector<Md2IndexRange>& ranges) const;
    // The same, worked out again only when clipFromModel differs from the
    // one view remembers (which must have been kept for this mesh).
    const std::vector<Md2IndexRange>& visibleRanges(const glm::mat4& clipFromModel, Md2ViewRanges& view) const;

    std::size_t runCount() const { return runs.size(); }

private:
    struct Run {
        glm::vec3 centre;
        float radius;
        float distanceFromOrigin;  // of the ball's farthest point
        Md2IndexRange indices;
    };
    std::vector<Run> runs;
};
