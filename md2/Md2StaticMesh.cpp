/*
 * Builds, caches and draws the shared static meshes. shared looks the (path, scale) pair up in a
 * process-long map; on a miss it calls buildMesh. buildMesh reads the file's corner block and
 * index order, uploads both into static GL buffers, and cuts the triangles into runs for view
 * culling. Each draw sets the texture and model matrix. It then hands the corner layout's offsets
 * to drawMd2Corners, for the whole index list or for the visible ranges only.
 */
#include "md2/Md2StaticMesh.h"

#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "md2/Md2Drawing.h"
#include "md2/Md2FileCorners.h"
#include "resources/GlContext.h"
#include "resources/ToonProgramLocations.h"

namespace {

using MeshKey = std::pair<std::string, float>;

// Small enough that a view leaves out most of the world sphere, large enough
// that testing the runs costs little beside the triangles it saves.
constexpr std::size_t trianglesPerRun = 16;

// Never destroyed: its buffers belong to the context, which is gone by the
// time static objects are torn down.
std::map<MeshKey, std::shared_ptr<const Md2StaticMesh>>& meshes() {
    static auto* built = new std::map<MeshKey, std::shared_ptr<const Md2StaticMesh>>;
    return *built;
}

// The same corners, by the same arithmetic, as a streamed draw of the first
// frame builds, so that both land on the same pixels.
std::shared_ptr<const Md2StaticMesh> buildMesh(const char* modelPath, float scale) {
    const std::optional<Md2FileCorners> corners = readMd2FileCorners(modelPath, scale, Md2HeaderDump::write);
    if (!corners) return nullptr;
    // A file with no triangles still yields a cached mesh with zero buffer names and indexCount 0,
    // which every draw then skips.
    if (corners->order.empty())
        return std::make_shared<const Md2StaticMesh>(0, 0, Md2CornerLayout{}, 0, Md2TriangleRuns{});
    const GLuint block = createFilledBuffer(GL_ARRAY_BUFFER, corners->block.data(),
                                            corners->block.size() * sizeof(float), GL_STATIC_DRAW);
    const GLuint indices = createFilledBuffer(GL_ELEMENT_ARRAY_BUFFER, corners->order.data(),
                                              corners->order.size() * sizeof(std::uint32_t), GL_STATIC_DRAW);
    // The runs are computed from the CPU-side block, whose positions start at positionsOffset,
    // before that copy is released on return.
    Md2TriangleRuns runs(corners->block.data() + corners->layout.positionsOffset, corners->order, trianglesPerRun);
    return std::make_shared<const Md2StaticMesh>(block, indices, corners->layout, corners->order.size(),
                                                 std::move(runs));
}

}  // namespace

std::shared_ptr<const Md2StaticMesh> Md2StaticMesh::shared(const char* modelPath, float scale) {
    // The key pairs the path text with the exact float scale, so scales of 1.0 and 1.0001 build
    // separate meshes.
    const MeshKey key(modelPath, scale);
    const auto known = meshes().find(key);
    if (known != meshes().end()) return known->second;
    std::shared_ptr<const Md2StaticMesh> mesh = buildMesh(modelPath, scale);
    if (mesh) meshes().emplace(key, mesh);
    return mesh;
}

Md2StaticMesh::Md2StaticMesh(GLuint corners, GLuint elements, Md2CornerLayout layout, std::size_t elementCount,
                             Md2TriangleRuns runs)
    : cornerBuffer(corners),
      indexBuffer(elements),
      cornerLayout(layout),
      indexCount(elementCount),
      triangleRuns(std::move(runs)) {
}

void Md2StaticMesh::draw(GLuint program, GLuint texture, const glm::mat4& modelMatrix) const {
    // A single range covering all indexCount indices lets the full draw share drawRanges with the
    // culled one.
    const Md2IndexRange whole{0, indexCount};
    drawRanges(program, texture, modelMatrix, &whole, 1);
}

void Md2StaticMesh::drawInView(GLuint program, GLuint texture, const glm::mat4& modelMatrix,
                               const glm::mat4& clipFromWorld, Md2ViewRanges& view) const {
    // The runs hold model-space positions, so clipFromWorld is combined with modelMatrix before
    // testing. While that product stays unchanged, the ranges kept in view come back without being
    // worked out again.
    const std::vector<Md2IndexRange>& visible = triangleRuns.visibleRanges(clipFromWorld * modelMatrix, view);
    drawRanges(program, texture, modelMatrix, visible.data(), visible.size());
}

void Md2StaticMesh::drawRanges(GLuint program, GLuint texture, const glm::mat4& modelMatrix,
                               const Md2IndexRange* ranges, std::size_t rangeCount) const {
    // An empty mesh has zero buffer names, so it returns before binding anything.
    if (indexCount == 0) return;
    enableFixedFunctionTexturing();
    const ToonProgramLocations inputs = toonProgramLocations(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(inputs.colorTexture, 0);
    glUniformMatrix4fv(inputs.model, 1, GL_FALSE, glm::value_ptr(modelMatrix));
    drawMd2Corners(cornerBuffer, indexBuffer, ranges, rangeCount,
                   {{inputs.vertex, md2PositionComponents, cornerLayout.positionsOffset},
                    {inputs.normal, md2NormalComponents, cornerLayout.normalsOffset},
                    {inputs.texture, md2TexCoordComponents, cornerLayout.texCoordsOffset}});
}

void Md2StaticMesh::drawDepth(GLuint program, const glm::mat4& modelMatrix) const {
    if (indexCount == 0) return;
    const ToonProgramLocations inputs = toonProgramLocations(program);
    glUniformMatrix4fv(inputs.model, 1, GL_FALSE, glm::value_ptr(modelMatrix));
    // The depth pass feeds only positions and binds no texture. It uses the overload that takes a
    // plain index count rather than ranges.
    drawMd2Corners(cornerBuffer, indexBuffer, indexCount,
                   {{inputs.vertex, md2PositionComponents, cornerLayout.positionsOffset}});
}
