#pragma once
// Reading MD2 bytes into the tables a model keeps: header, texture
// coordinates, triangles and key frames. A file is checked whole before
// anything is copied: every table must lie inside the bytes and every index
// must point inside its table, so blending and drawing index without checks.
// Tables are allocated with calloc and freed with free (freeMd2Tables).

#include <cstddef>
#include <cstdint>

#include "md2/Md2Format.h"

// Far above any model a game draws (the largest here is some 320 KB): a file
// is read whole before it is checked.
constexpr std::size_t maxMd2FileBytes = 16u << 20;

// Why a file is refused, in the order the checks run.
enum class Md2Fault {
    none,
    headerTooShort,
    wrongMagic,
    negativeCount,
    zeroSkinSize,
    texCoordsPastEnd,
    trianglesPastEnd,
    framesPastEnd,
    vertexIndexOutside,
    texCoordIndexOutside,
    normalIndexOutside,
    outOfMemory,
};

// One line of plain English for a fault, for tools and reports.
const char* md2FaultText(Md2Fault fault);

// The 68 header bytes at the start of bytes, which must hold that many.
Md2Header readMd2Header(const std::uint8_t* bytes);

// Everything the reader relies on, without allocating. Dump-only fields
// (frameSize, numSkins, numGlCommands and their offsets, offsetEnd, version)
// are not examined; a table with a count of 0 may have any offset.
Md2Fault checkMd2File(const std::uint8_t* bytes, std::size_t size);

// The frame records lie one after another, each its header then its
// packed vertices.
constexpr std::int64_t md2FrameStride(std::int32_t numVertices) {
    return md2FrameHeaderSize + std::int64_t{md2PackedVertexSize} * numVertices;
}

// The tables of one file. Empty tables are null.
struct Md2Tables {
    Md2TexCoord* texCoords = nullptr;
    Md2Triangle* triangles = nullptr;
    Md2Frame* frames = nullptr;  // each frame owns its packed vertex array
};

// Copies the tables of bytes that passed checkMd2File, header being their
// header. On an allocation failure frees what it took, leaves tables empty
// and returns false.
bool copyMd2Tables(const std::uint8_t* bytes, const Md2Header& header, Md2Tables& tables);

// Frees every table (each frame's vertices before the frame array) and
// leaves tables empty. numFrames is the count the tables were copied with.
void freeMd2Tables(Md2Tables& tables, std::int32_t numFrames);

// A whole file checked and copied at once, owning its tables: for tools,
// tests and benchmarks that want the reader without a model.
class Md2File {
public:
    Md2File() = default;
    ~Md2File() { freeMd2Tables(tables, header.numFrames); }
    Md2File(const Md2File&) = delete;
    Md2File& operator=(const Md2File&) = delete;

    // Replaces what was read before only when the bytes are sound.
    Md2Fault read(const std::uint8_t* bytes, std::size_t size);

    Md2Header header{};
    Md2Tables tables;
};
