/*
 * Validates an in-memory MD2 file and copies its tables into arrays that it allocates separately.
 * checkMd2File runs every bounds and index test on the raw bytes and stops at the first failure,
 * in the order of the Md2Fault enumerators. copyMd2Tables then copies from those bytes without
 * checks of its own, so it must only be given bytes that passed. freeMd2Tables undoes a copy, and
 * it needs the frame count the tables were copied with, because it finds each frame's vertex array
 * by walking the frame array. Md2File::read chains the three steps and swaps the result in only on
 * success.
 */
#include "md2/Md2File.h"

#include <cstdlib>
#include <cstring>

namespace {

// Compared byte by byte with the start of the file, so the match does not depend on host byte
// order.
constexpr char md2Magic[4] = {'I', 'D', 'P', '2'};

// Whether count records of recordSize bytes from offset lie inside size
// bytes. Divides rather than multiplies: count × recordSize can pass 64 bits
// for a frame stride built from a hostile vertex count.
bool tableInside(std::int64_t offset, std::int64_t count, std::int64_t recordSize, std::size_t size) {
    // An empty table is never read, so its offset goes unchecked, even when it is negative.
    if (count == 0) return true;
    const auto available = static_cast<std::int64_t>(size);
    // Offsets are signed in the header; refusing a negative offset or one past the end keeps
    // available - offset non-negative for the division below.
    if (offset < 0 || offset > available) return false;
    // Example: size 1000, offset 900, record 4 leaves 100 bytes, room for 25 records; count 25
    // passes (ending exactly at byte 1000) and count 26 fails.
    return count <= (available - offset) / recordSize;
}

// Checks either the vertex or the texture-coordinate indices of every triangle against the
// matching count, and is called once for each. It relies on the triangle table already being
// inside the bytes. With a count of 0, any triangle at all fails.
bool trianglesIndexInside(const std::uint8_t* bytes, const Md2Header& header, bool vertexIndices) {
    const std::uint8_t* record = bytes + header.offsetTriangles;
    const std::int32_t limit = vertexIndices ? header.numVertices : header.numTexCoords;
    for (std::int32_t i = 0; i < header.numTriangles; ++i, record += md2TriangleSize) {
        Md2Triangle triangle;
        // Copied into a local rather than cast, since a record at an arbitrary file offset need
        // not be aligned for int16_t.
        std::memcpy(&triangle, record, sizeof triangle);
        const std::int16_t* indices = vertexIndices ? triangle.vertex : triangle.texCoord;
        for (int k = 0; k < 3; ++k) {
            if (indices[k] < 0 || indices[k] >= limit) return false;
        }
    }
    return true;
}

// Every packed vertex of every frame must carry a normal index from 0 to 161; the frame table is
// already bounds-checked, so the stride arithmetic stays inside the bytes.
bool normalIndicesInside(const std::uint8_t* bytes, const Md2Header& header) {
    const std::int64_t stride = md2FrameStride(header.numVertices);
    for (std::int32_t f = 0; f < header.numFrames; ++f) {
        // Frame f starts f strides after offsetFrames, and its packed vertices follow the 40-byte
        // frame header: with 100 vertices the stride is 40 + 4 × 100 = 440, so frame 2's first
        // vertex is at offsetFrames + 920.
        const std::uint8_t* packed = bytes + header.offsetFrames + f * stride + md2FrameHeaderSize;
        for (std::int32_t j = 0; j < header.numVertices; ++j, packed += md2PackedVertexSize) {
            // Byte 3 of a packed vertex is normalIndex, after x, y and z.
            if (packed[3] >= md2NormalCount) return false;
        }
    }
    return true;
}

// A zeroed array of count records, or null for none; false when memory ran out.
template <typename T>
bool allocateTable(T*& table, std::int64_t count) {
    // Reset first, so the caller sees null both for an empty table and after a failed allocation.
    table = nullptr;
    if (count == 0) return true;
    table = static_cast<T*>(std::calloc(static_cast<std::size_t>(count), sizeof(T)));
    return table != nullptr;
}

}  // namespace

const char* md2FaultText(Md2Fault fault) {
    switch (fault) {
        case Md2Fault::none:
            return "a sound MD2 file";
        case Md2Fault::headerTooShort:
            return "shorter than the 68-byte MD2 header";
        case Md2Fault::wrongMagic:
            return "does not start with IDP2";
        case Md2Fault::negativeCount:
            return "a vertex, texture coordinate, triangle or frame count is negative";
        case Md2Fault::zeroSkinSize:
            return "skin width or height is 0 while the file has texture coordinates";
        case Md2Fault::texCoordsPastEnd:
            return "texture coordinates reach past the end of the file";
        case Md2Fault::trianglesPastEnd:
            return "triangles reach past the end of the file";
        case Md2Fault::framesPastEnd:
            return "frames reach past the end of the file";
        case Md2Fault::vertexIndexOutside:
            return "a triangle's vertex index is outside the vertex table";
        case Md2Fault::texCoordIndexOutside:
            return "a triangle's texture coordinate index is outside the texture coordinate table";
        case Md2Fault::normalIndexOutside:
            return "a normal index is 162 or more";
        case Md2Fault::outOfMemory:
            return "not enough memory for the tables";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer.
    return "unknown fault";
}

Md2Header readMd2Header(const std::uint8_t* bytes) {
    Md2Header header;
    // memcpy rather than a cast because bytes need not be aligned for int32_t; the caller must
    // supply at least 68 bytes, as checkMd2File ensures before its own call.
    std::memcpy(&header, bytes, sizeof header);
    return header;
}

Md2Fault checkMd2File(const std::uint8_t* bytes, std::size_t size) {
    // The magic is tested before the full header length. An input of 4 to 67 bytes therefore
    // reports wrongMagic when its first four bytes differ, and headerTooShort only when they
    // match; fewer than 4 bytes is always headerTooShort.
    if (size < sizeof md2Magic) return Md2Fault::headerTooShort;
    if (std::memcmp(bytes, md2Magic, sizeof md2Magic) != 0) return Md2Fault::wrongMagic;
    if (size < static_cast<std::size_t>(md2HeaderSize)) return Md2Fault::headerTooShort;

    const Md2Header header = readMd2Header(bytes);
    // Refused before any count reaches tableInside or the loops below, which assume non-negative
    // counts.
    if (header.numVertices < 0 || header.numTexCoords < 0 || header.numTriangles < 0 || header.numFrames < 0) {
        return Md2Fault::negativeCount;
    }
    // Texture coordinates are divided by the skin size when drawn.
    if (header.numTexCoords > 0 && (header.skinWidth == 0 || header.skinHeight == 0)) {
        return Md2Fault::zeroSkinSize;
    }
    if (!tableInside(header.offsetTexCoord, header.numTexCoords, md2TexCoordSize, size)) {
        return Md2Fault::texCoordsPastEnd;
    }
    if (!tableInside(header.offsetTriangles, header.numTriangles, md2TriangleSize, size)) {
        return Md2Fault::trianglesPastEnd;
    }
    // The frame record size grows with numVertices, so this also bounds every frame's vertices;
    // with zero frames the file size places no limit on the vertex count.
    if (!tableInside(header.offsetFrames, header.numFrames, md2FrameStride(header.numVertices), size)) {
        return Md2Fault::framesPastEnd;
    }
    // Index checks run only after all three tables are known to lie inside the bytes, because they
    // read triangle and frame records directly.
    if (!trianglesIndexInside(bytes, header, true)) return Md2Fault::vertexIndexOutside;
    if (!trianglesIndexInside(bytes, header, false)) return Md2Fault::texCoordIndexOutside;
    if (!normalIndicesInside(bytes, header)) return Md2Fault::normalIndexOutside;
    return Md2Fault::none;
}

// Builds into a local copy and assigns it to tables only at the end, so the caller's tables end up
// either as the complete copy or empty.
bool copyMd2Tables(const std::uint8_t* bytes, const Md2Header& header, Md2Tables& tables) {
    Md2Tables copied;
    // && stops at the first failed allocation, leaving the later pointers null.
    bool allocated = allocateTable(copied.texCoords, header.numTexCoords) &&
                     allocateTable(copied.triangles, header.numTriangles) &&
                     allocateTable(copied.frames, header.numFrames);
    // Each frame's vertex array is a separate allocation; the loop stops at the first one that
    // fails.
    for (std::int32_t f = 0; allocated && f < header.numFrames; ++f) {
        allocated = allocateTable(copied.frames[f].vertices, header.numVertices);
    }
    if (!allocated) {
        // Frames past the failed one are still zeroed, so freeing all is safe.
        freeMd2Tables(copied, header.numFrames);
        tables = Md2Tables{};
        return false;
    }

    // Null here means the count was 0, so there is nothing to copy.
    if (copied.texCoords != nullptr) {
        std::memcpy(copied.texCoords, bytes + header.offsetTexCoord,
                    static_cast<std::size_t>(header.numTexCoords) * md2TexCoordSize);
    }
    if (copied.triangles != nullptr) {
        std::memcpy(copied.triangles, bytes + header.offsetTriangles,
                    static_cast<std::size_t>(header.numTriangles) * md2TriangleSize);
    }
    const std::uint8_t* record = bytes + header.offsetFrames;
    const std::int64_t stride = md2FrameStride(header.numVertices);
    for (std::int32_t f = 0; f < header.numFrames; ++f, record += stride) {
        Md2Frame& frame = copied.frames[f];
        // Md2Frame ends in a pointer, so a frame record cannot be copied in one go: scale (12
        // bytes), translate (12) and name (16) are copied field by field, then the packed vertices
        // go into the frame's own array.
        std::memcpy(frame.scale, record, sizeof frame.scale);
        std::memcpy(frame.translate, record + sizeof frame.scale, sizeof frame.translate);
        std::memcpy(frame.name, record + sizeof frame.scale + sizeof frame.translate, sizeof frame.name);
        if (frame.vertices != nullptr) {
            std::memcpy(frame.vertices, record + md2FrameHeaderSize,
                        static_cast<std::size_t>(header.numVertices) * md2PackedVertexSize);
        }
    }
    tables = copied;
    return true;
}

// Copes with any mix of null pointers because free accepts null; the frame array is walked only
// when it exists.
void freeMd2Tables(Md2Tables& tables, std::int32_t numFrames) {
    std::free(tables.texCoords);
    std::free(tables.triangles);
    if (tables.frames != nullptr) {
        // numFrames must equal the frame array's length: a larger value reads past the array, and
        // a smaller one leaves vertex arrays allocated.
        for (std::int32_t f = 0; f < numFrames; ++f) std::free(tables.frames[f].vertices);
        std::free(tables.frames);
    }
    tables = Md2Tables{};
}

Md2Fault Md2File::read(const std::uint8_t* bytes, std::size_t size) {
    // On any fault the object keeps what it held before.
    const Md2Fault fault = checkMd2File(bytes, size);
    if (fault != Md2Fault::none) return fault;
    const Md2Header fileHeader = readMd2Header(bytes);
    Md2Tables fileTables;
    if (!copyMd2Tables(bytes, fileHeader, fileTables)) return Md2Fault::outOfMemory;
    // The old tables are freed with the old header's frame count, so this must happen before
    // header is overwritten.
    freeMd2Tables(tables, header.numFrames);
    header = fileHeader;
    tables = fileTables;
    return Md2Fault::none;
}
