#pragma once
// A triangle mesh as a model stands in the scene: world units along the
// world's axes (y up), with the origin at the point where the game's load
// puts the model's origin (ModelPlacement turns this into the file's own
// frame). A front face is counter-clockwise seen from in front of it, as the
// game culls back faces. Texture coordinates are fractions of the skin,
// (0, 0) at its top-left corner, t growing downwards as MD2 counts it.
// Positions and texture coordinates are indexed separately, as in MD2: a
// vertex on a texture seam is one vertex with two texture coordinates.

#include <glm/glm.hpp>
#include <vector>

namespace assets {

struct MeshTriangle {
    int vertex[3];
    int texCoord[3];
};

struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // one per position once computeNormals (or a builder) has run
    std::vector<glm::vec2> texCoords;
    std::vector<MeshTriangle> triangles;

    int addVertex(glm::vec3 position);
    int addTexCoord(glm::vec2 uv);
    // Corners counter-clockwise seen from the front.
    void addTriangle(int a, int b, int c, int ta, int tb, int tc);
    // Two triangles, a-b-c and a-c-d.
    void addQuad(const int vertex[4], const int texCoord[4]);
};

// p turned by radians about the y axis (right-handed: +x towards -z).
glm::vec3 turnedAboutY(glm::vec3 p, float radians);
// Turns every position and normal of mesh about the y axis.
void turnAboutY(Mesh& mesh, float radians);

// Gives every vertex the area-weighted mean of the normals of the triangles
// that use it: smooth across shared vertices, flat where a builder gave a
// face its own vertices.
void computeNormals(Mesh& mesh);

// A rectangle of the skin, in fractions of it: where one part of a model
// takes its texture from. from is the skin point for (u, v) = (0, 0) of the
// part, to the one for (1, 1); either may lie left of or above the other.
struct SkinRect {
    glm::vec2 from;
    glm::vec2 to;

    glm::vec2 at(float u, float v) const { return glm::mix(from, to, glm::vec2(u, v)); }
};

}  // namespace assets
