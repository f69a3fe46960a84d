#include "md2/Md2Corners.h"

Md2CornerLayout md2CornerLayout(std::int32_t numTriangles) {
    Md2CornerLayout layout;
    layout.cornerCount = numTriangles > 0 ? 3 * static_cast<std::size_t>(numTriangles) : 0;
    layout.positionsOffset = 0;
    layout.normalsOffset = layout.cornerCount * md2PositionComponents;
    layout.texCoordsOffset = layout.normalsOffset + layout.cornerCount * md2NormalComponents;
    layout.floatCount = layout.cornerCount * md2CornerComponents;
    return layout;
}

void buildMd2CornerPositions(const Md2Vertex* pose, const Md2Triangle* triangles, std::int32_t numTriangles,
                             float scale, float* positions) {
    for (std::int32_t i = 0; i < numTriangles; ++i) {
        for (int k = 0; k < 3; ++k, positions += md2PositionComponents) {
            const float* p = pose[triangles[i].vertex[k]].position;
            positions[0] = scale * p[0];
            positions[1] = -scale * p[1];
            positions[2] = scale * p[2];
            positions[3] = 1.0f;
        }
    }
}

void buildMd2CornerNormals(const Md2Vertex* pose, const Md2Triangle* triangles, std::int32_t numTriangles,
                           float* normals) {
    for (std::int32_t i = 0; i < numTriangles; ++i) {
        for (int k = 0; k < 3; ++k, normals += md2NormalComponents) {
            const float* n = pose[triangles[i].vertex[k]].normal;
            normals[0] = n[0];
            normals[1] = n[1];
            normals[2] = n[2];
        }
    }
}

void buildMd2CornerTexCoords(const Md2TexCoord* texCoords, const Md2Triangle* triangles,
                             std::int32_t numTriangles, std::int32_t skinWidth, std::int32_t skinHeight,
                             float* coordinates) {
    const auto width = static_cast<float>(skinWidth);
    const auto height = static_cast<float>(skinHeight);
    for (std::int32_t i = 0; i < numTriangles; ++i) {
        for (int k = 0; k < 3; ++k, coordinates += md2TexCoordComponents) {
            const Md2TexCoord& st = texCoords[triangles[i].texCoord[k]];
            coordinates[0] = static_cast<float>(st.s) / width;
            coordinates[1] = -static_cast<float>(st.t) / height;
        }
    }
}
