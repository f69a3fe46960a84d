#pragma once
// The hint's arrow: flat on the cell just past the block's leading side in
// the hinted roll's direction, pointing the way to roll. World cell (x, z)
// is centred at (cellPitch x, 0, cellPitch z), on the board plane. It is one
// of the main pass's opaque objects and casts no shadow, so it has no depth
// draw; with no hint it draws nothing at all.

#include <GL/glew.h>

#include <optional>

#include <glm/glm.hpp>

#include "board/TokenRules.h"
#include "md2/Md2StaticModel.h"

class HintArrow {
public:
    // Needs the GL context.
    void load();
    // Where the arrow lies for a block at a and b; none hides it.
    void show(std::optional<RollDirection> hint, const CubeCell& a, const CubeCell& b);
    void render(GLuint program) const;

private:
    Md2StaticModel model;
    glm::mat4 loadedMatrix{1.0f};
    bool shown = false;
};
