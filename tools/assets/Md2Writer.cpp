/*
 * Serialises a ModelDescription as one MD2 file in memory. encodeMd2 checks the model against the
 * limits, computes where each table lies, and writes the header plus the texture-coordinate and
 * triangle tables from the first frame. It then hands every frame to writeFrame. ByteWriter
 * appends each number little-endian to one growing buffer, so the order of the writes is the
 * file's layout. Each frame's positions and normals go through the model's placement before
 * packing, and each normal then through nearestNormalIndex.
 */
#include "tools/assets/Md2Writer.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "md2/Md2Format.h"
#include "md2/Md2Normals.h"

namespace assets {
namespace {

constexpr int md2Version = 8;
// The largest value a packed coordinate byte holds.
constexpr float packedRange = 255.0f;

class ByteWriter {
public:
    std::vector<std::uint8_t> bytes;

    // Four bytes, lowest first.
    void int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
    // Keeps only the low 16 bits, low byte first.
    void int16(int value) {
        const auto bits = static_cast<std::uint16_t>(value);
        bytes.push_back(static_cast<std::uint8_t>(bits));
        bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    // Writes the float's bit pattern unchanged, through the same byte order as int32.
    void float32(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        int32(static_cast<std::int32_t>(bits));
    }
    void byte(std::uint8_t value) { bytes.push_back(value); }
};

void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error(what);
}

std::int16_t texel(float fraction, int skinSize) {
    // Rounds to the nearest whole texel: 0.5 of a 256-wide skin gives 128.
    const long value = std::lround(fraction * static_cast<float>(skinSize));
    require(value >= INT16_MIN && value <= INT16_MAX, "texture coordinate outside 16 bits");
    return static_cast<std::int16_t>(value);
}

std::string frameName(const std::string& prefix, std::size_t index) {
    // Appends the index as two digits: prefix run with index 7 gives run07. Only the last two
    // digits are kept, which encodeMd2's limit of 100 frames makes enough.
    const std::string name = prefix + static_cast<char>('0' + index / 10 % 10) + static_cast<char>('0' + index % 10);
    // The field is 16 bytes and needs a terminating zero, so a name holds at most 15 characters.
    require(name.size() < md2FrameNameSize, "frame name longer than 15 characters");
    return name;
}

// Packs one frame: each axis spans 0..255 between the frame's smallest and
// largest coordinate, which gives every frame the finest steps it can have.
void writeFrame(ByteWriter& out, const Mesh& frame, const ModelPlacement& placement, const std::string& name) {
    std::vector<glm::vec3> positions;
    positions.reserve(frame.positions.size());
    for (const glm::vec3& p : frame.positions) positions.push_back(placement.filePosition(p));

    // front needs at least one vertex, which encodeMd2 checks before any frame is written.
    glm::vec3 low = positions.front();
    glm::vec3 high = positions.front();
    for (const glm::vec3& p : positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Example: low 0 and high 51 give a step of 0.2, so a coordinate of 25.5 packs to 128 and
    // decodes to 25.6.
    glm::vec3 scale = (high - low) / packedRange;
    // A flat axis: every byte is 0 and decodes to the translate.
    for (int axis = 0; axis < 3; ++axis) {
        if (!(scale[axis] > 0.0f)) scale[axis] = 1.0f;
    }

    for (int axis = 0; axis < 3; ++axis) out.float32(scale[axis]);
    for (int axis = 0; axis < 3; ++axis) out.float32(low[axis]);
    // Zero-filled, so the name ends with a zero and is padded to 16 bytes.
    char nameField[md2FrameNameSize] = {};
    std::memcpy(nameField, name.data(), name.size());
    for (char c : nameField) out.byte(static_cast<std::uint8_t>(c));

    for (std::size_t i = 0; i < positions.size(); ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            const float packed = std::round((positions[i][axis] - low[axis]) / scale[axis]);
            // The clamp keeps rounding error near high from wrapping past 255.
            out.byte(static_cast<std::uint8_t>(glm::clamp(packed, 0.0f, packedRange)));
        }
        // Normals are indexed like positions; encodeMd2 has checked that both counts match.
        out.byte(static_cast<std::uint8_t>(nearestNormalIndex(placement.fileNormal(frame.normals[i]))));
    }
}

}  // namespace

int nearestNormalIndex(glm::vec3 normal) {
    int best = 0;
    // Below any dot product with a unit normal, so the first entry always wins at first; ties keep
    // the earlier index, and a zero normal gets index 0.
    float bestDot = -2.0f;
    for (int i = 0; i < md2NormalCount; ++i) {
        const float dot = normal.x * md2Normals[i][0] + normal.y * md2Normals[i][1] + normal.z * md2Normals[i][2];
        if (dot > bestDot) {
            bestDot = dot;
            best = i;
        }
    }
    return best;
}

std::vector<std::uint8_t> encodeMd2(const ModelDescription& model) {
    require(!model.frames.empty(), "a model needs a frame");
    const Mesh& first = model.frames.front();
    const int numVertices = static_cast<int>(first.positions.size());
    const int numTexCoords = static_cast<int>(first.texCoords.size());
    const int numTriangles = static_cast<int>(first.triangles.size());
    const int numFrames = static_cast<int>(model.frames.size());
    require(numVertices > 0 && numVertices <= md2MaxVertices, "vertex count outside 1..2048");
    require(numTriangles > 0 && numTriangles <= md2MaxTriangles, "triangle count outside 1..4096");
    require(numFrames <= md2MaxFrames, "more than 512 frames");
    // Stricter than the format's frame limit, because frame names carry only two digits.
    require(numFrames <= 100, "frame numbers have two digits");
    require(model.skinWidth > 0 && model.skinHeight > 0, "a model needs a skin size");
    for (const Mesh& frame : model.frames) {
        // Texture coordinates are not compared, since only the first frame's are written.
        require(frame.positions.size() == first.positions.size() && frame.normals.size() == first.positions.size() &&
                    frame.triangles.size() == first.triangles.size(),
                "every frame needs the first frame's vertices and triangles");
    }

    // Layout: header, texture coordinates, triangles, then frames. The skin and GL-command tables
    // are empty, placed at the texture-coordinate offset and at the end.
    const int frameSize = md2FrameHeaderSize + md2PackedVertexSize * numVertices;
    const int offsetTexCoord = md2HeaderSize;
    const int offsetTriangles = offsetTexCoord + md2TexCoordSize * numTexCoords;
    const int offsetFrames = offsetTriangles + md2TriangleSize * numTriangles;
    const int offsetEnd = offsetFrames + frameSize * numFrames;

    ByteWriter out;
    // The exact file size, so the buffer never reallocates.
    out.bytes.reserve(static_cast<std::size_t>(offsetEnd));
    // The format's four-byte magic comes first.
    for (char c : {'I', 'D', 'P', '2'}) out.byte(static_cast<std::uint8_t>(c));
    out.int32(md2Version);
    out.int32(model.skinWidth);
    out.int32(model.skinHeight);
    out.int32(frameSize);
    out.int32(0);  // numSkins: the game names the texture itself
    out.int32(numVertices);
    out.int32(numTexCoords);
    out.int32(numTriangles);
    out.int32(0);  // numGlCommands: the game draws from the triangle list
    out.int32(numFrames);
    out.int32(offsetTexCoord);  // offsetSkins: an empty table where the texture coordinates begin
    out.int32(offsetTexCoord);
    out.int32(offsetTriangles);
    out.int32(offsetFrames);
    out.int32(offsetEnd);  // offsetGlCommands: an empty table at the end
    out.int32(offsetEnd);

    // Each coordinate becomes whole texels of the skin, s then t.
    for (const glm::vec2& uv : first.texCoords) {
        out.int16(texel(uv.x, model.skinWidth));
        out.int16(texel(uv.y, model.skinHeight));
    }
    for (const MeshTriangle& triangle : first.triangles) {
        // Each triangle is three vertex indices followed by three texture-coordinate indices, all
        // 16-bit.
        for (int corner : triangle.vertex) {
            require(corner >= 0 && corner < numVertices, "triangle corner outside the vertices");
            out.int16(corner);
        }
        for (int corner : triangle.texCoord) {
            require(corner >= 0 && corner < numTexCoords, "triangle corner outside the texture coordinates");
            out.int16(corner);
        }
    }
    for (std::size_t i = 0; i < model.frames.size(); ++i) {
        // Frame i takes i as its two-digit suffix.
        writeFrame(out, model.frames[i], model.placement, frameName(model.frameName, i));
    }
    return out.bytes;
}

}  // namespace assets
