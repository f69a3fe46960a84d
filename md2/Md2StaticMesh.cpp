#include "md2/Md2StaticMesh.h"

#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "md2/Md2Drawing.h"
#include "md2/Md2Model.h"
#include "resources/GlContext.h"

namespace {

using MeshKey = std::pair<std::string, float>;

// Never destroyed: its buffers belong to the context, which is gone by the
// time static objects are torn down.
std::map<MeshKey, std::shared_ptr<const Md2StaticMesh>>& meshes() {
    static auto* built = new std::map<MeshKey, std::shared_ptr<const Md2StaticMesh>>;
    return *built;
}

// The same arrays, by the same arithmetic, as a streamed draw of the first
// frame builds, so that both land on the same pixels.
std::shared_ptr<const Md2StaticMesh> buildMesh(const char* modelPath, float scale) {
    Md2Model parsed;
    if (parsed.loadModelData(modelPath, Md2HeaderDump::write) != 0) return nullptr;
    // A file without a pose (no frames) is sound but shows nothing, as its
    // streamed draw would.
    const bool posed = parsed.vertices != nullptr && parsed.triangles != nullptr;
    const Md2CornerLayout layout = md2CornerLayout(posed ? parsed.header.numTriangles : 0);
    if (layout.cornerCount == 0) {
        parsed.release();
        return std::make_shared<const Md2StaticMesh>(0, layout);
    }
    std::vector<float> block(layout.floatCount);
    buildMd2CornerPositions(parsed.vertices, parsed.triangles, parsed.header.numTriangles, scale,
                            block.data() + layout.positionsOffset);
    buildMd2CornerNormals(parsed.vertices, parsed.triangles, parsed.header.numTriangles,
                          block.data() + layout.normalsOffset);
    buildMd2CornerTexCoords(parsed.texCoords, parsed.triangles, parsed.header.numTriangles, parsed.header.skinWidth,
                            parsed.header.skinHeight, block.data() + layout.texCoordsOffset);
    parsed.release();

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(block.size() * sizeof(float)), block.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return std::make_shared<const Md2StaticMesh>(buffer, layout);
}

}  // namespace

std::shared_ptr<const Md2StaticMesh> Md2StaticMesh::shared(const char* modelPath, float scale) {
    const MeshKey key(modelPath, scale);
    const auto known = meshes().find(key);
    if (known != meshes().end()) return known->second;
    std::shared_ptr<const Md2StaticMesh> mesh = buildMesh(modelPath, scale);
    if (mesh) meshes().emplace(key, mesh);
    return mesh;
}

Md2StaticMesh::Md2StaticMesh(GLuint buffer, Md2CornerLayout layout) : buffer(buffer), cornerLayout(layout) {
}

void Md2StaticMesh::draw(GLuint program, GLuint texture, const glm::mat4& modelMatrix) const {
    if (cornerLayout.cornerCount == 0) return;
    enableFixedFunctionTexturing();
    const Md2ProgramInputs& inputs = md2ProgramInputs(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(inputs.colorTexture, 0);
    glUniformMatrix4fv(inputs.model, 1, GL_FALSE, glm::value_ptr(modelMatrix));
    drawMd2CornerBuffer(buffer, cornerLayout.cornerCount,
                        {{inputs.vertex, md2PositionComponents, cornerLayout.positionsOffset},
                         {inputs.normal, md2NormalComponents, cornerLayout.normalsOffset},
                         {inputs.texture, md2TexCoordComponents, cornerLayout.texCoordsOffset}});
}

void Md2StaticMesh::drawDepth(GLuint program, const glm::mat4& modelMatrix) const {
    if (cornerLayout.cornerCount == 0) return;
    const Md2ProgramInputs& inputs = md2ProgramInputs(program);
    glUniformMatrix4fv(inputs.model, 1, GL_FALSE, glm::value_ptr(modelMatrix));
    drawMd2CornerBuffer(buffer, cornerLayout.cornerCount,
                        {{inputs.vertex, md2PositionComponents, cornerLayout.positionsOffset}});
}
