#pragma once
// Small MD2 files built in the tests: a description of the tables, laid out
// as the format has them (header, texture coordinates, triangles, frames),
// plus helpers to break the bytes on purpose.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "md2/Md2Format.h"

struct Md2FixtureFrame {
    float scale[3] = {1.0f, 1.0f, 1.0f};
    float translate[3] = {0.0f, 0.0f, 0.0f};
    std::string name;  // up to 16 bytes, written as they are
    std::vector<Md2PackedVertex> vertices;
};

struct Md2Fixture {
    std::int32_t skinWidth = 128;
    std::int32_t skinHeight = 128;
    std::int32_t numVertices = 0;
    std::vector<Md2TexCoord> texCoords;
    std::vector<Md2Triangle> triangles;
    std::vector<Md2FixtureFrame> frames;

    std::string bytes() const {
        const std::int32_t frameSize = md2FrameHeaderSize + md2PackedVertexSize * numVertices;
        Md2Header header{};
        std::memcpy(&header.magic, "IDP2", 4);
        header.version = 8;
        header.skinWidth = skinWidth;
        header.skinHeight = skinHeight;
        header.frameSize = frameSize;
        header.numVertices = numVertices;
        header.numTexCoords = static_cast<std::int32_t>(texCoords.size());
        header.numTriangles = static_cast<std::int32_t>(triangles.size());
        header.numFrames = static_cast<std::int32_t>(frames.size());
        header.offsetSkins = md2HeaderSize;
        header.offsetTexCoord = md2HeaderSize;
        header.offsetTriangles = header.offsetTexCoord + md2TexCoordSize * header.numTexCoords;
        header.offsetFrames = header.offsetTriangles + md2TriangleSize * header.numTriangles;
        header.offsetGlCommands = header.offsetFrames + frameSize * header.numFrames;
        header.offsetEnd = header.offsetGlCommands;

        std::string out;
        append(out, &header, sizeof header);
        for (const Md2TexCoord& st : texCoords) append(out, &st, sizeof st);
        for (const Md2Triangle& triangle : triangles) append(out, &triangle, sizeof triangle);
        for (const Md2FixtureFrame& frame : frames) {
            append(out, frame.scale, sizeof frame.scale);
            append(out, frame.translate, sizeof frame.translate);
            char name[16] = {};
            std::memcpy(name, frame.name.data(), frame.name.size() < 16 ? frame.name.size() : 16);
            append(out, name, sizeof name);
            for (std::int32_t j = 0; j < numVertices; ++j) {
                const Md2PackedVertex packed = j < static_cast<std::int32_t>(frame.vertices.size())
                                                   ? frame.vertices[static_cast<std::size_t>(j)]
                                                   : Md2PackedVertex{};
                append(out, &packed, sizeof packed);
            }
        }
        return out;
    }

private:
    static void append(std::string& out, const void* data, std::size_t size) {
        out.append(static_cast<const char*>(data), size);
    }
};

// bytes with the 32-bit field at offset (a header field: offsetof(Md2Header,
// ...)) set to value.
inline std::string withInt32(std::string bytes, std::size_t offset, std::int32_t value) {
    return bytes.replace(offset, sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
}

inline std::string withInt16(std::string bytes, std::size_t offset, std::int16_t value) {
    return bytes.replace(offset, sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
}

inline std::string withByte(std::string bytes, std::size_t offset, std::uint8_t value) {
    bytes[offset] = static_cast<char>(value);
    return bytes;
}

// A unit square in the z = 0 plane of model space, (0, 0) to (1, 1) in x and
// y, as two triangles; texture coordinates on a 128 x 128 skin. Two frames:
// frame 1 is frame 0 moved by +1 in x.
inline Md2Fixture md2SquareFixture() {
    Md2Fixture fixture;
    fixture.numVertices = 4;
    fixture.texCoords = {{0, 0}, {64, 32}, {128, 128}, {16, 96}};
    fixture.triangles = {{{0, 1, 2}, {0, 1, 2}}, {{0, 2, 3}, {0, 2, 3}}};
    Md2FixtureFrame first;
    first.name = "stand01";
    first.vertices = {{0, 0, 0, 0}, {1, 0, 0, 5}, {1, 1, 0, 10}, {0, 1, 0, 161}};
    Md2FixtureFrame second = first;
    second.name = "run01";
    second.translate[0] = 1.0f;
    fixture.frames = {first, second};
    return fixture;
}
