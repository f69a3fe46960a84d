#include "md2/Md2Drawing.h"

#include <vector>

#include "resources/ToonShaderContract.h"

namespace {

// The few programs that draw models live until the end, but for the ones
// whose owners delete them (forgetMd2ProgramInputs).
std::vector<Md2ProgramInputs>& knownPrograms() {
    static std::vector<Md2ProgramInputs> known;
    return known;
}

}  // namespace

const Md2ProgramInputs& md2ProgramInputs(GLuint program) {
    for (const Md2ProgramInputs& inputs : knownPrograms()) {
        if (inputs.program == program) return inputs;
    }
    knownPrograms().push_back({program, glGetUniformLocation(program, toonShader::modelMatrix),
                               glGetUniformLocation(program, toonShader::colorTexture),
                               glGetAttribLocation(program, toonShader::vertexInput),
                               glGetAttribLocation(program, toonShader::normalInput),
                               glGetAttribLocation(program, toonShader::texCoordInput)});
    return knownPrograms().back();
}

void forgetMd2ProgramInputs(GLuint program) {
    std::vector<Md2ProgramInputs>& known = knownPrograms();
    for (auto it = known.begin(); it != known.end(); ++it) {
        if (it->program == program) {
            known.erase(it);
            return;
        }
    }
}

void drawMd2Corners(GLuint cornerBuffer, GLuint indexBuffer, std::size_t indexCount,
                    std::initializer_list<Md2CornerInput> inputs) {
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (const Md2CornerInput& input : inputs) {
        if (input.location < 0) continue;
        const auto location = static_cast<GLuint>(input.location);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, input.components, GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>(input.offsetInFloats * sizeof(float)));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
    for (const Md2CornerInput& input : inputs) {
        if (input.location >= 0) glDisableVertexAttribArray(static_cast<GLuint>(input.location));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}
