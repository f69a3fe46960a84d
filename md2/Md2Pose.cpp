#include "md2/Md2Pose.h"

#include <cstring>

#include "md2/Md2Normals.h"

namespace {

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
    const float keep = 1.0f - fraction;
    for (std::int32_t j = 0; j < numVertices; ++j) {
        const Md2PackedVertex& a = from.vertices[j];
        const Md2PackedVertex& b = to.vertices[j];
        Md2Vertex& vertex = pose[j];
        vertex.position[0] = keep * decoded(from, 0, a.x) + fraction * decoded(to, 0, b.x);
        vertex.position[1] = keep * decoded(from, 1, a.y) + fraction * decoded(to, 1, b.y);
        vertex.position[2] = keep * decoded(from, 2, a.z) + fraction * decoded(to, 2, b.z);
        copyNormal(b.normalIndex, vertex.normal);
    }
}
