/*
 * Builds meshes index by index, turns them about y, and derives vertex normals from their
 * triangles.
 */
#include "tools/assets/Mesh.h"

#include <cmath>

namespace assets {

int Mesh::addVertex(glm::vec3 position) {
    positions.push_back(position);
    // Returns the new vertex's index, for use in addTriangle and addQuad.
    return static_cast<int>(positions.size()) - 1;
}

int Mesh::addTexCoord(glm::vec2 uv) {
    texCoords.push_back(uv);
    return static_cast<int>(texCoords.size()) - 1;
}

void Mesh::addTriangle(int a, int b, int c, int ta, int tb, int tc) {
    triangles.push_back({{a, b, c}, {ta, tb, tc}});
}

void Mesh::addQuad(const int vertex[4], const int texCoord[4]) {
    addTriangle(vertex[0], vertex[1], vertex[2], texCoord[0], texCoord[1], texCoord[2]);
    // Both halves share the diagonal a-c and keep the quad's winding.
    addTriangle(vertex[0], vertex[2], vertex[3], texCoord[0], texCoord[2], texCoord[3]);
}

glm::vec3 turnedAboutY(glm::vec3 p, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Example: a quarter turn takes (1, 0, 0) to (0, 0, -1).
    return glm::vec3(p.x * c + p.z * s, p.y, -p.x * s + p.z * c);
}

void turnAboutY(Mesh& mesh, float radians) {
    for (glm::vec3& p : mesh.positions) p = turnedAboutY(p, radians);
    for (glm::vec3& n : mesh.normals) n = turnedAboutY(n, radians);
}

void computeNormals(Mesh& mesh) {
    std::vector<glm::vec3> sums(mesh.positions.size(), glm::vec3(0.0f));
    for (const MeshTriangle& triangle : mesh.triangles) {
        const glm::vec3 a = mesh.positions[triangle.vertex[0]];
        const glm::vec3 b = mesh.positions[triangle.vertex[1]];
        const glm::vec3 c = mesh.positions[triangle.vertex[2]];
        // The cross product's length is twice the area: larger faces weigh more.
        const glm::vec3 faceNormal = glm::cross(b - a, c - a);
        // Each corner adds the whole face normal, so a vertex shared by several faces sums all of
        // them before normalising.
        for (int corner : triangle.vertex) sums[corner] += faceNormal;
    }
    // Replaces any earlier normals with exactly one per position.
    mesh.normals.resize(sums.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const float length = glm::length(sums[i]);
        // A vertex that no triangle uses, or whose face normals cancel or are zero, gets straight
        // up.
        mesh.normals[i] = length > 0.0f ? sums[i] / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

}  // namespace assets
