/*
 * Turns packed MD2 key frames into float poses: each byte is multiplied by its frame's per-axis
 * scale and offset by its translate, and the normal is copied by index from the shared table.
 * decodeMd2Frame works axis by axis, while blendMd2Frames works four lanes at once and mixes two
 * frames. Both write numVertices entries into pose.
 */
#include "md2/Md2Pose.h"

#include <cstring>

#include "md2/Md2Float4.h"
#include "md2/Md2Normals.h"

namespace {

// For example, byte 200 with scale 0.5 and translate -10 decodes to 200 × 0.5 - 10 = 90.
inline float decoded(const Md2Frame& frame, int axis, std::uint8_t packed) {
    return static_cast<float>(packed) * frame.scale[axis] + frame.translate[axis];
}

inline void copyNormal(std::uint8_t normalIndex, float* normal) {
    std::memcpy(normal, md2Normals[normalIndex], 3 * sizeof(float));
}

}  // namespace

void decodeMd2Frame(const Md2Frame& frame, std::int32_t numVertices, Md2Vertex* pose) {
    for (std::int32_t j = 0; j < numVertices; ++j) {
        const Md2PackedVertex& packed = frame.vertices[j];
        Md2Vertex& vertex = pose[j];
        vertex.position[0] = decoded(frame, 0, packed.x);
        vertex.position[1] = decoded(frame, 1, packed.y);
        vertex.position[2] = decoded(frame, 2, packed.z);
        copyNormal(packed.normalIndex, vertex.normal);
    }
}

void blendMd2Frames(const Md2Frame& from, const Md2Frame& to, float fraction, std::int32_t numVertices,
                    Md2Vertex* pose) {
    // Per lane, as per axis before: keep × (x × scale + translate) +
    // fraction × (the same of the next frame). The fourth lane decodes the
    // normal index times 0, which is dropped.
    const float keep = 1.0f - fraction;
    const Md2Float4 fromScale{from.scale[0], from.scale[1], from.scale[2], 0.0f};
    const Md2Float4 fromTranslate{from.translate[0], from.translate[1], from.translate[2], 0.0f};
    const Md2Float4 toScale{to.scale[0], to.scale[1], to.scale[2], 0.0f};
    const Md2Float4 toTranslate{to.translate[0], to.translate[1], to.translate[2], 0.0f};
    for (std::int32_t j = 0; j < numVertices; ++j) {
        const Md2Float4 a = md2BytesToFloats(&from.vertices[j]) * fromScale + fromTranslate;
        const Md2Float4 b = md2BytesToFloats(&to.vertices[j]) * toScale + toTranslate;
        // With fraction 0.25, a position of 8 in from and 12 in to blends to 0.75 × 8 + 0.25 × 12
        // = 9.
        const Md2Float4 blended = keep * a + fraction * b;
        Md2Vertex& vertex = pose[j];
        std::memcpy(vertex.position, &blended, sizeof vertex.position);
        // The normal follows to alone, so even at fraction 0 it is already the next frame's.
        copyNormal(to.vertices[j].normalIndex, vertex.normal);
    }
}
