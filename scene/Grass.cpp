/*
 * Loads the world sphere and tries to build its own backdrop program. When that fails, it prints
 * the reason and falls back to the shared toon program. Drawing hands whichever program was chosen
 * to the model.
 */
#include "scene/Grass.h"

#include <string>

#include "resources/Console.h"
#include "resources/QuietProgram.h"
#include "resources/ResourceManager.h"
#include "resources/ToonProgramLocations.h"
#include "scene/SceneModels.h"

namespace {

// The toon shader's vertex stage, so that the sphere lands on exactly the
// pixels it always has.
const char* const backdropVertexShader = "shader/toon_shader.vert";
const char* const backdropFragmentShader = "shader/backdrop.frag";

}  // namespace

Grass::Grass() {
    loadPlaced(model, sceneModels::worldSphere);
    std::string reason;
    ownProgram = buildQuietProgram(backdropVertexShader, backdropFragmentShader, {}, &reason);
    if (ownProgram == 0) printMessage("Backdrop drawn with the toon shader: " + reason);
    // ownProgram stays 0 on failure, so the destructor then forgets and deletes name 0, which
    // glDeleteProgram ignores, and never the shared program.
    program = ownProgram != 0 ? ownProgram : ResourceManager::instance().program("toon_shader");
}

Grass::~Grass() {
    forgetToonProgramLocations(ownProgram);
    glDeleteProgram(ownProgram);
}

void Grass::update(double) {
}

void Grass::render() {
    model.draw(program);
}

void Grass::renderInView(const glm::mat4& clipFromWorld) {
    model.drawInView(program, clipFromWorld, lastView);
}
