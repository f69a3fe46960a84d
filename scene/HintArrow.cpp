#include "scene/HintArrow.h"

#include <glm/gtc/matrix_transform.hpp>

#include "board/GridCell.h"
#include "scene/SceneModels.h"

namespace {

// The model points towards +x; a turn about y by these degrees points it
// the roll's way (+90 carries +x to -z, which is Up).
float yawOf(RollDirection direction) {
    switch (direction) {
        case RollDirection::Left:
            return 180.0f;
        case RollDirection::Right:
            return 0.0f;
        case RollDirection::Up:
            return 90.0f;
        default:
            return -90.0f;
    }
}

}  // namespace

void HintArrow::load() {
    loadPlaced(model, sceneModels::hintArrow);
    loadedMatrix = model.modelMatrix;
}

void HintArrow::show(std::optional<RollDirection> hint, const CubeCell& a, const CubeCell& b) {
    shown = hint.has_value();
    if (!shown) return;
    // The camera looks along -z from above the board: the cell past the
    // block's far side lies behind the block, so that arrow lies on the
    // near side instead, still pointing away.
    const GridCell cell = *hint == RollDirection::Up ? cellAhead(a, b, RollDirection::Down) : cellAhead(a, b, *hint);
    const glm::vec3 centre(static_cast<float>(cellPitch * cell.x), 0.0f, static_cast<float>(cellPitch * cell.z));
    const glm::mat4 placed =
        glm::rotate(glm::translate(glm::mat4(1.0f), centre), glm::radians(yawOf(*hint)), glm::vec3(0.0f, 1.0f, 0.0f));
    model.setModelMatrix(placed * loadedMatrix);
}

void HintArrow::render(GLuint program) const {
    if (shown) model.draw(program);
}
