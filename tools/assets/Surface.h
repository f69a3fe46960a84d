#pragma once
// Parametric patches, the one shape builder every model uses: a grid over
// (u, v) in [0, 1] x [0, 1] mapped to positions by a function and to the
// skin by a rectangle. Lathes, tubes, spheres, cloth, wings and box faces are
// all such patches. The front of a patch is the side that
// cross(dP/du, dP/dv) points to.

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "tools/assets/Mesh.h"

namespace assets {

using SurfaceFunction = std::function<glm::vec3(float u, float v)>;

struct SurfaceGrid {
    int columns = 1;  // cells along u
    int rows = 1;     // cells along v
    // The last column is the first one again (a closed tube): it shares its
    // vertices, so the normals run smoothly across the seam, but keeps its
    // own texture coordinates.
    bool closedAlongU = false;
    // Likewise the last row is the first one again (the tube of a ring).
    bool closedAlongV = false;
    // Row 0 or the last row shrinks to one point (the pole of a sphere, the
    // tip of a cone): one vertex, and a fan of triangles instead of quads.
    bool pointAtFirstRow = false;
    bool pointAtLastRow = false;
};

// Appends the patch to mesh and returns the index of its first vertex;
// its vertices follow in row order, rows from v = 0.
int addSurface(Mesh& mesh, const SurfaceGrid& grid, const SurfaceFunction& position, const SkinRect& skin);

// A surface of revolution about the y axis through base: profile points,
// each a radius and a height above base. A radius of 0 at either end closes
// the surface to a point. Drawn in the (radius, height) plane, the front
// lies to the right of the profile's direction: a profile going up faces
// outwards, one going inwards faces up. The skin's u runs once around, its
// v along the profile.
struct ProfilePoint {
    float radius;
    float height;
};
void addLathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments, const SkinRect& skin,
              glm::vec3 base = glm::vec3(0.0f));

// A flat four-cornered face, corners counter-clockwise seen from the front,
// mapped onto the whole of skin (first corner at its bottom-left).
void addFlatQuad(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const SkinRect& skin);

}  // namespace assets
