/*
 * Turns a parametric function of (u, v) in [0, 1]² into mesh triangles. addSurface samples the
 * function on a grid of columns × rows. It can share seam vertices where the surface closes on
 * itself and collapse an end row into one pole vertex. addLathe feeds it a profile swept round the
 * y axis, and addFlatQuad adds a single skinned quad. Positions and texture coordinates go into
 * separate lists, so a seam can share its vertices but not its skin coordinates.
 */
#include "tools/assets/Surface.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace assets {

// Works in three passes: vertices (one per distinct grid point), then texture coordinates for
// every grid point, then one quad per cell, or a fan triangle where a cell touches a pole.
int addSurface(Mesh& mesh, const SurfaceGrid& grid, const SurfaceFunction& position, const SkinRect& skin) {
    const int firstVertex = static_cast<int>(mesh.positions.size());
    // On a surface closed along u, the column at u = 1 reuses the column at u = 0. For example, 12
    // columns give 12 vertices per row instead of 13.
    const int vertexColumns = grid.closedAlongU ? grid.columns : grid.columns + 1;
    const auto u = [&](int column) { return static_cast<float>(column) / grid.columns; };
    const auto v = [&](int row) { return static_cast<float>(row) / grid.rows; };

    // Vertex index of each grid point; a pole row maps every column to one vertex.
    std::vector<int> vertexAt((grid.rows + 1) * (grid.columns + 1));
    for (int row = 0; row <= grid.rows; ++row) {
        // A surface closed along v gets no new vertices for its last row; that row points back at
        // row 0's vertices.
        if (row == grid.rows && grid.closedAlongV) {
            for (int column = 0; column <= grid.columns; ++column) {
                vertexAt[row * (grid.columns + 1) + column] = vertexAt[column];
            }
            continue;
        }
        const bool pole = (row == 0 && grid.pointAtFirstRow) || (row == grid.rows && grid.pointAtLastRow);
        if (pole) {
            // A pole is sampled once, at u = 0.5, and every column of that row indexes this one
            // vertex.
            const int vertex = mesh.addVertex(position(0.5f, v(row)));
            for (int column = 0; column <= grid.columns; ++column) vertexAt[row * (grid.columns + 1) + column] = vertex;
            continue;
        }
        for (int column = 0; column < vertexColumns; ++column) {
            vertexAt[row * (grid.columns + 1) + column] = mesh.addVertex(position(u(column), v(row)));
        }
        if (grid.closedAlongU) vertexAt[row * (grid.columns + 1) + grid.columns] = vertexAt[row * (grid.columns + 1)];
    }
    const auto vertex = [&](int column, int row) { return vertexAt[row * (grid.columns + 1) + column]; };

    const int firstTexCoord = static_cast<int>(mesh.texCoords.size());
    // Every grid point gets its own texture coordinate, the seam column included, so the skin runs
    // from u = 0 to u = 1 across a shared seam vertex.
    for (int row = 0; row <= grid.rows; ++row) {
        for (int column = 0; column <= grid.columns; ++column) mesh.addTexCoord(skin.at(u(column), v(row)));
    }
    const auto texCoord = [&](int column, int row) { return firstTexCoord + row * (grid.columns + 1) + column; };
    // At a pole each fan triangle samples the skin below the middle of its column.
    const auto poleTexCoord = [&](int column, int row) {
        return mesh.addTexCoord(skin.at((column + 0.5f) / grid.columns, v(row)));
    };

    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const int a = vertex(column, row);
            const int b = vertex(column + 1, row);
            const int c = vertex(column + 1, row + 1);
            const int d = vertex(column, row + 1);
            // Here a and b are the same pole vertex, so the cell is drawn as the single triangle
            // a, c, d; at the last row, c and d coincide instead.
            if (row == 0 && grid.pointAtFirstRow) {
                mesh.addTriangle(a, c, d, poleTexCoord(column, row), texCoord(column + 1, row + 1),
                                 texCoord(column, row + 1));
            } else if (row + 1 == grid.rows && grid.pointAtLastRow) {
                mesh.addTriangle(a, b, c, texCoord(column, row), texCoord(column + 1, row),
                                 poleTexCoord(column, row + 1));
            } else {
                const int corners[4] = {a, b, c, d};
                const int texCoords[4] = {texCoord(column, row), texCoord(column + 1, row),
                                          texCoord(column + 1, row + 1), texCoord(column, row + 1)};
                mesh.addQuad(corners, texCoords);
            }
        }
    }
    // Callers get the index of the first vertex this surface added.
    return firstVertex;
}

void addLathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments, const SkinRect& skin,
              glm::vec3 base) {
    SurfaceGrid grid;
    grid.columns = segments;
    grid.rows = static_cast<int>(profile.size()) - 1;
    grid.closedAlongU = true;
    // A radius of exactly 0 at an end of the profile closes that end in a pole.
    grid.pointAtFirstRow = profile.front().radius == 0.0f;
    grid.pointAtLastRow = profile.back().radius == 0.0f;
    addSurface(
        mesh, grid,
        [&](float u, float v) {
            // v is row / rows, so rounding v · rows gives back the row exactly. For example, a
            // 5-point profile has 4 rows, and v = 0.5 picks profile[2].
            const ProfilePoint& point = profile[static_cast<std::size_t>(std::lround(v * grid.rows))];
            const float angle = glm::two_pi<float>() * u;
            // Clockwise seen from above, so that the front faces outwards.
            return base + glm::vec3(point.radius * std::cos(angle), point.height, -point.radius * std::sin(angle));
        },
        skin);
}

void addFlatQuad(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const SkinRect& skin) {
    const int corners[4] = {mesh.addVertex(a), mesh.addVertex(b), mesh.addVertex(c), mesh.addVertex(d)};
    // Corners a, b, c, d take the skin corners (0, 1), (1, 1), (1, 0), (0, 0) in that order.
    const int texCoords[4] = {mesh.addTexCoord(skin.at(0, 1)), mesh.addTexCoord(skin.at(1, 1)),
                              mesh.addTexCoord(skin.at(1, 0)), mesh.addTexCoord(skin.at(0, 0))};
    mesh.addQuad(corners, texCoords);
}

}  // namespace assets
