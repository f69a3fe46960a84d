// The MD2 reader on arbitrary bytes, then everything the game does with a
// file it accepts: copy the tables, decode and blend frames into a pose, and
// build the per-corner arrays the draws stream. Any read outside a table
// after checkMd2File said yes is a fault in the check.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "md2/Md2Corners.h"
#include "md2/Md2File.h"
#include "md2/Md2HeaderLog.h"
#include "md2/Md2Pose.h"

namespace {

// A frameless file may claim any vertex count; the game allocates its pose
// with calloc and survives, but an iteration that zeroes and frees megabytes
// under ASan's quarantine finds nothing and stalls the run past its timeout.
// Real models have a few hundred vertices.
constexpr std::int64_t maxPoseVertices = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (checkMd2File(data, size) != Md2Fault::none) return 0;
    Md2File file;
    if (file.read(data, size) != Md2Fault::none) __builtin_trap();  // check and read must agree
    const Md2Header& header = file.header;
    (void)md2HeaderLogText("models/fuzz.md2", header, file.tables.frames);
    if (header.numVertices > maxPoseVertices) return 0;

    std::vector<Md2Vertex> pose(static_cast<std::size_t>(header.numVertices));
    if (header.numFrames > 0) {
        const Md2Frame* frames = file.tables.frames;
        decodeMd2Frame(frames[0], header.numVertices, pose.data());
        blendMd2Frames(frames[0], frames[header.numFrames - 1], 0.5f, header.numVertices, pose.data());
    }

    const Md2CornerIndex index = indexMd2Corners(file.tables.triangles, header.numTriangles);
    for (std::uint32_t place : index.order) {
        if (place >= index.distinct.size()) __builtin_trap();
    }
    std::vector<float> corners(md2CornerLayout(index.distinct.size()).floatCount);
    buildMd2Corners(pose.data(), file.tables.texCoords, header.skinWidth, header.skinHeight, index.distinct, 1.0f,
                    corners.data());
    return 0;
}
