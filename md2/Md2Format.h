#pragma once
// The part of the MD2 model format the game reads. All values in the file are
// little-endian; floats are IEEE single precision. Positions are stored per
// frame as bytes with a per-frame scale and translate.

#include <cstdint>

struct Md2Header {
    std::int32_t magic;
    std::int32_t version;
    std::int32_t skinWidth;
    std::int32_t skinHeight;
    std::int32_t frameSize;
    std::int32_t numSkins;
    std::int32_t numVertices;
    std::int32_t numTexCoords;
    std::int32_t numTriangles;
    std::int32_t numGlCommands;
    std::int32_t numFrames;
    std::int32_t offsetSkins;
    std::int32_t offsetTexCoord;
    std::int32_t offsetTriangles;
    std::int32_t offsetFrames;
    std::int32_t offsetGlCommands;
    std::int32_t offsetEnd;
};
static_assert(sizeof(Md2Header) == 68, "the MD2 header is 68 bytes");

struct Md2TexCoord {
    std::int16_t s;
    std::int16_t t;
};

struct Md2Triangle {
    std::int16_t vertex[3];
    std::int16_t texCoord[3];
};

struct Md2PackedVertex {
    std::uint8_t x;
    std::uint8_t y;
    std::uint8_t z;
    std::uint8_t normalIndex;
};

struct Md2Frame {
    float scale[3];
    float translate[3];
    char name[16];
    Md2PackedVertex* vertices;  // numVertices entries, owned by the frame
};

struct Md2Vertex {
    float position[3];
    float normal[3];
};

constexpr int md2HeaderSize = 68;
constexpr int md2TexCoordSize = 4;
constexpr int md2TriangleSize = 12;
constexpr int md2FrameHeaderSize = 40;  // scale, translate and name
constexpr int md2PackedVertexSize = 4;
constexpr int md2NormalCount = 162;

// The tables are copied from the file as they lie, which needs the file's
// byte order and the structs' packing.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "MD2 files are little-endian");
static_assert(sizeof(Md2TexCoord) == md2TexCoordSize, "texture coordinate record");
static_assert(sizeof(Md2Triangle) == md2TriangleSize, "triangle record");
static_assert(sizeof(Md2PackedVertex) == md2PackedVertexSize, "packed vertex record");
