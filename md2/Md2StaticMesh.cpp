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

GLuint uploadStatic(GLenum target, const void* data, std::size_t bytes) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
    glBindBuffer(target, 0);
    return buffer;
}

// The same corners, by the same arithmetic, as a streamed draw of the first
// frame builds, so that both land on the same pixels.
std::shared_ptr<const Md2StaticMesh> buildMesh(const char* modelPath, float scale) {
    Md2Model parsed;
    if (parsed.loadModelData(modelPath, Md2HeaderDump::write) != 0) {
        // A refused file may still have been read whole.
        parsed.release();
        return nullptr;
    }
    // A file without a pose (no frames) is sound but shows nothing, as its
    // streamed draw would.
    if (parsed.vertices == nullptr || parsed.corners.order.empty()) {
        parsed.release();
        return std::make_shared<const Md2StaticMesh>(0, 0, Md2CornerLayout{}, 0);
    }
    const Md2CornerLayout layout = md2CornerLayout(parsed.corners.distinct.size());
    std::vector<float> block(layout.floatCount);
    buildMd2Corners(parsed.vertices, parsed.texCoords, parsed.header.skinWidth, parsed.header.skinHeight,
                    parsed.corners.distinct, scale, block.data());
    const GLuint corners = uploadStatic(GL_ARRAY_BUFFER, block.data(), block.size() * sizeof(float));
    const std::vector<std::uint32_t>& order = parsed.corners.order;
    const GLuint indices = uploadStatic(GL_ELEMENT_ARRAY_BUFFER, order.data(), order.size() * sizeof(std::uint32_t));
    const std::size_t indexCount = order.size();
    parsed.release();
    return std::make_shared<const Md2StaticMesh>(corners, indices, layout, indexCount);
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

Md2StaticMesh::Md2StaticMesh(GLuint corners, GLuint elements, Md2CornerLayout layout, std::size_t elementCount)
    : cornerBuffer(corners), indexBuffer(elements), cornerLayout(layout), indexCount(elementCount) {
}

void Md2StaticMesh::draw(GLuint program, GLuint texture, const glm::mat4& modelMatrix) const {
    if (indexCount == 0) return;
    enableFixedFunctionTexturing();
    const Md2ProgramInputs& inputs = md2ProgramInputs(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(inputs.colorTexture, 0);
    glUniformMatrix4fv(inputs.model, 1, GL_FALSE, glm::value_ptr(modelMatrix));
    drawMd2Corners(cornerBuffer, indexBuffer, indexCount,
                   {{inputs.vertex, md2PositionComponents, cornerLayout.positionsOffset},
                    {inputs.normal, md2NormalComponents, cornerLayout.normalsOffset},
                    {inputs.texture, md2TexCoordComponents, cornerLayout.texCoordsOffset}});
}

void Md2StaticMesh::drawDepth(GLuint program, const glm::mat4& modelMatrix) const {
    if (indexCount == 0) return;
    const Md2ProgramInputs& inputs = md2ProgramInputs(program);
    glUniformMatrix4fv(inputs.model, 1, GL_FALSE, glm::value_ptr(modelMatrix));
    drawMd2Corners(cornerBuffer, indexBuffer, indexCount,
                   {{inputs.vertex, md2PositionComponents, cornerLayout.positionsOffset}});
}
