/*
 * Keeps a process-wide table of each program's contract locations. The table is filled on the
 * first toonProgramLocations call for a program and searched linearly after that.
 * forgetToonProgramLocations drops the entry, so a reused GL name is queried afresh.
 */
#include "resources/ToonProgramLocations.h"

#include <vector>

#include "resources/ToonShaderContract.h"

namespace {

// The few programs live until the end, but for the ones whose owners delete
// them (forgetToonProgramLocations).
std::vector<ToonProgramLocations>& knownPrograms() {
    // A function-local static, so the table exists before any first call, whatever the order of
    // static initialisation.
    static std::vector<ToonProgramLocations> known;
    return known;
}

}  // namespace

ToonProgramLocations toonProgramLocations(GLuint program) {
    for (const ToonProgramLocations& locations : knownPrograms()) {
        if (locations.program == program) return locations;
    }
    // GL is asked only on a miss; a name the program does not use comes back -1.
    const auto uniform = [program](const char* name) { return glGetUniformLocation(program, name); };
    const auto input = [program](const char* name) { return glGetAttribLocation(program, name); };
    knownPrograms().push_back(
        {program, input(toonShader::vertexInput), input(toonShader::normalInput), input(toonShader::texCoordInput),
         uniform(toonShader::modelMatrix), uniform(toonShader::viewMatrix), uniform(toonShader::perspectiveMatrix),
         uniform(toonShader::shadowTextureMatrix), uniform(toonShader::colorTexture), uniform(toonShader::shadowMap),
         uniform(toonShader::lightPosition), uniform(toonShader::lightColor), uniform(toonShader::ambientColor),
         uniform(toonShader::specularColor)});
    return knownPrograms().back();
}

void forgetToonProgramLocations(GLuint program) {
    std::vector<ToonProgramLocations>& known = knownPrograms();
    for (auto it = known.begin(); it != known.end(); ++it) {
        if (it->program == program) {
            // Stopping at the first match is enough: entries are added only on a miss, so each
            // program appears at most once.
            known.erase(it);
            return;
        }
    }
}
