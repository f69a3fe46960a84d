/*
 * Merges triangle corners that share a (vertex, texCoord) pair, lays out the three per-corner
 * arrays back to back, and fills that block from one pose. The builders take the distinct list
 * from indexMd2Corners, whose order fixes each corner's place in every array and so matches the
 * indices in order.
 */
#include "md2/Md2Corners.h"

#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "md2/Md2Float4.h"

// The positions are read four floats at a time: the fourth, the normal's
// first, lies inside the vertex.
static_assert(offsetof(Md2Vertex, position) == 0 && sizeof(Md2Vertex) >= 4 * sizeof(float));

Md2CornerIndex indexMd2Corners(const Md2Triangle* triangles, std::int32_t numTriangles) {
    Md2CornerIndex index;
    if (numTriangles <= 0) return index;
    // The count is widened to size_t before multiplying, so three times a large int32 is not
    // computed in int.
    const auto cornerCount = 3 * static_cast<std::size_t>(numTriangles);
    index.order.reserve(cornerCount);
    std::unordered_map<std::uint32_t, std::uint32_t> placeOf;
    for (std::int32_t i = 0; i < numTriangles; ++i) {
        for (int k = 0; k < 3; ++k) {
            const Md2CornerKey key{triangles[i].vertex[k], triangles[i].texCoord[k]};
            // Each 16-bit index is read as unsigned and packed into one 32-bit key, so no two
            // pairs collide; vertex 2 with texCoord 5 packs to 0x00020005.
            const std::uint32_t packed = static_cast<std::uint32_t>(static_cast<std::uint16_t>(key.vertex)) << 16 |
                                         static_cast<std::uint16_t>(key.texCoord);
            // emplace keeps an existing entry, so a repeated pair gets its first place back, and
            // only a new pair is appended at the next place, distinct.size().
            const auto [place, added] = placeOf.emplace(packed, static_cast<std::uint32_t>(index.distinct.size()));
            if (added) index.distinct.push_back(key);
            index.order.push_back(place->second);
        }
    }
    return index;
}

Md2CornerLayout md2CornerLayout(std::size_t cornerCount) {
    Md2CornerLayout layout;
    layout.cornerCount = cornerCount;
    layout.positionsOffset = 0;
    // Example: 10 corners put positions at 0, normals at 40 and texture coordinates at 70, 90
    // floats in all.
    layout.normalsOffset = cornerCount * md2PositionComponents;
    layout.texCoordsOffset = layout.normalsOffset + cornerCount * md2NormalComponents;
    layout.floatCount = cornerCount * md2CornerComponents;
    return layout;
}

void buildMd2CornerPositions(const Md2Vertex* pose, const std::vector<Md2CornerKey>& corners, float scale,
                             float* positions) {
    // Per lane: (scale × x, -scale × y, scale × z); the fourth lane, read
    // from the normal that follows the position, becomes the 1.
    const Md2Float4 factor{scale, -scale, scale, 0.0f};
    for (const Md2CornerKey& corner : corners) {
        // The product scales x and z and flips y; lane 3, which held the normal's first float, is
        // replaced with 1 on the next line.
        Md2Float4 position = factor * md2LoadFloats(&pose[corner.vertex]);
        position[3] = 1.0f;
        // All four lanes are copied, and the output moves on by the four position components.
        std::memcpy(positions, &position, sizeof position);
        positions += md2PositionComponents;
    }
}

void buildMd2Corners(const Md2Vertex* pose, const Md2TexCoord* texCoords, std::int32_t skinWidth,
                     std::int32_t skinHeight, const std::vector<Md2CornerKey>& corners, float scale, float* block) {
    const Md2CornerLayout layout = md2CornerLayout(corners.size());
    buildMd2CornerPositions(pose, corners, scale, block + layout.positionsOffset);
    float* normals = block + layout.normalsOffset;
    for (const Md2CornerKey& corner : corners) {
        // Normals are copied as they are, three floats per corner, with no scaling or flip.
        const float* n = pose[corner.vertex].normal;
        normals[0] = n[0];
        normals[1] = n[1];
        normals[2] = n[2];
        normals += md2NormalComponents;
    }
    const auto width = static_cast<float>(skinWidth);
    const auto height = static_cast<float>(skinHeight);
    float* coordinates = block + layout.texCoordsOffset;
    for (const Md2CornerKey& corner : corners) {
        const Md2TexCoord& st = texCoords[corner.texCoord];
        // Dividing by the skin size turns the texel coordinates into shares of the skin, once per
        // distinct corner.
        coordinates[0] = static_cast<float>(st.s) / width;
        coordinates[1] = -static_cast<float>(st.t) / height;
        coordinates += md2TexCoordComponents;
    }
}
