/*
 * Checks two scene objects against fixed placements: the Bird must reach set points on its circuit
 * whatever frame lengths drive it, and the Grass model must load a mesh and keep its matrix
 * through updates.
 */
#include <gtest/gtest.h>

#include "scene/Bird.h"
#include "scene/Grass.h"
#include "tests/gl/GlTestApplication.h"

namespace {

glm::vec3 modelOrigin(const glm::mat4& modelMatrix) {
    return glm::vec3(modelMatrix * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(Bird, CirclesAtFiveDegreesPerSecondWhateverTheFrameLengths) {
    testApplication();
    Bird bird;
    ASSERT_GT(bird.model.header.numFrames, 1) << "the bird model did not load";
    struct Mark {
        double seconds;
        glm::vec3 origin;
    };
    // The marks lie 18 s apart, a quarter circuit each at five degrees per second, so each
    // expected origin is the next quarter point of the circuit.
    const Mark marks[] = {{0.0, {20, 20, 0}}, {18.0, {20, 20, 100}}, {36.0, {-80, 20, 100}}, {54.0, {-80, 20, 0}}};
    // Uneven frames, one of them as long as the goal's pause.
    const double steps[] = {0.013, 0.5, 0.021, 0.0347, 0.0166};
    double elapsed = 0.0;
    std::size_t step = 0;
    for (const Mark& mark : marks) {
        while (elapsed < mark.seconds - 1e-9) {
            // Steps cycle through the five lengths, and any step that would pass the mark is cut
            // to land on it exactly; the 1e-9 slack stops a vanishing extra step after rounding.
            const double dt = std::min(steps[step++ % 5], mark.seconds - elapsed);
            bird.update(dt);
            elapsed += dt;
        }
        const glm::vec3 origin = modelOrigin(bird.model.modelMatrix);
        EXPECT_NEAR(origin.x, mark.origin.x, 0.05f) << mark.seconds << " s";
        EXPECT_NEAR(origin.y, mark.origin.y, 0.05f) << mark.seconds << " s";
        EXPECT_NEAR(origin.z, mark.origin.z, 0.05f) << mark.seconds << " s";
    }
}

TEST(Grass, NeverMoves) {
    testApplication();
    Grass sphere;
    ASSERT_NE(sphere.model.mesh, nullptr) << "the sphere model did not load";
    EXPECT_GT(sphere.model.mesh->layout().cornerCount, 0u);
    const glm::mat4 placed = sphere.model.modelMatrix;
    const glm::vec3 origin = modelOrigin(sphere.model.modelMatrix);
    EXPECT_NEAR(origin.x, 50.0f, 1e-4f);
    // Five seconds of updates must leave the matrix exactly equal, not just near.
    for (int frame = 0; frame < 10; ++frame) sphere.update(0.5);
    EXPECT_EQ(sphere.model.modelMatrix, placed);
}

}  // namespace
