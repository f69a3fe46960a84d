/*
 * Checks playback of a loaded Md2Model: animate advances currentFrame and frameTime at ten frames
 * per second and rebuilds the pose, interpolate and decodeFrame write poses from key frames, and
 * the placement calls take angles in degrees. Each timing case writes its own fixture, loads it
 * without a header dump, puts the model mid-animation by setting currentFrame and frameTime
 * directly, then reads the frame, the time left over and the blended vertex's x.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "md2/Md2Model.h"
#include "tests/md2-fixtures/Md2Fixture.h"
#include "tests/support/TempDir.h"

namespace {

// frameCount frames of one vertex; frame f sits at x = 10 f, so a pose x of
// 10 × (a + fraction × (b - a)) tells which frames were blended and how far.
std::string framesAlongX(int frameCount) {
    // The fourth byte of each packed vertex is its normal index, set to f so that every frame also
    // carries a different normal; 10 × f stays within a byte for the ten frames used here.
    Md2Fixture fixture;
    fixture.numVertices = 1;
    for (int f = 0; f < frameCount; ++f) {
        Md2FixtureFrame frame;
        frame.name = "frame" + std::to_string(f);
        frame.vertices = {{static_cast<std::uint8_t>(10 * f), 0, 0, static_cast<std::uint8_t>(f)}};
        fixture.frames.push_back(frame);
    }
    return fixture.bytes();
}

TEST(Md2Animation, StepsAtTenFramesPerSecond) {
    struct Case {
        const char* what;
        int frameCount;
        int startFrame;
        double startTime;
        double dt;
        int endFrame;
        double endTime;
        float poseX;  // x of the blended vertex
    };
    // Traced for "overshoot": frame 8 plus 0.55 s is 5 whole steps and 0.05 s left, so frame 13
    // wraps to 3 and the fraction is 0.05 / 0.1 = 0.5, giving x = 10 × (3 + 0.5 × (4 − 3)) = 35. A
    // frame of exactly 0.1 s does not step; it blends fully instead.
    const Case cases[] = {
        {"half a frame blends 0 and 1 halfway", 10, 0, 0.0, 0.05, 0, 0.05, 5.0f},
        {"two and a half frames", 10, 0, 0.0, 0.25, 2, 0.05, 25.0f},
        {"exactly one frame time blends fully into the next", 10, 0, 0.0, 0.1, 0, 0.1, 10.0f},
        {"the last frame blends towards frame 0", 10, 9, 0.0, 0.05, 9, 0.05, 45.0f},
        {"overshoot past the last frame wraps", 10, 8, 0.0, 0.55, 3, 0.05, 35.0f},
        {"two frames wrap from 1 to 0", 2, 1, 0.0, 0.15, 0, 0.05, 5.0f},
        {"a long stall wraps many times", 10, 9, 0.05, 100.0, 9, 0.05, 45.0f},
        {"a frame left out of range by a reload stays put", 10, 12, 0.0, 0.05, 12, 0.05, 0.0f},
        {"until the next frame brings it back", 10, 12, 0.05, 0.1, 3, 0.05, 35.0f},
        {"one frame keeps showing frame 0", 1, 0, 0.0, 0.35, 0, 0.0, 0.0f},
    };

    // One directory for every case; frames.md2 is rewritten with each case's frame count before
    // loading.
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.write("frames.md2", framesAlongX(c.frameCount));
        Md2Model model;
        // loadModelData returns 0 on success; frame 0 is decoded at load, which is why an
        // out-of-range frame leaves x at 0.
        ASSERT_EQ(model.loadModelData(path.c_str(), Md2HeaderDump::skip), 0);
        model.currentFrame = c.startFrame;
        model.frameTime = c.startTime;
        model.animate(c.dt);
        EXPECT_EQ(model.currentFrame, c.endFrame);
        EXPECT_NEAR(model.frameTime, c.endTime, 1e-9);
        EXPECT_NEAR(model.vertices[0].position[0], c.poseX, 1e-4);
        // Released before the next case loads the rewritten file.
        model.release();
    }
}

TEST(Md2Animation, BlendEndsAreTheKeyFrames) {
    Md2Fixture fixture = md2SquareFixture();
    // Frames differ in scale, translate, vertex bytes and normal indices, so the assertions below
    // can tell the two poses apart.
    fixture.frames[0].scale[1] = 0.3f;
    fixture.frames[0].translate[2] = 7.25f;
    fixture.frames[1].scale[0] = 1.7f;
    fixture.frames[1].translate[1] = -3.1f;
    fixture.frames[1].vertices = {{40, 0, 0, 1}, {41, 0, 0, 6}, {41, 1, 0, 11}, {40, 1, 0, 100}};
    TempDir dir;
    Md2Model model;
    ASSERT_EQ(model.loadModelData(dir.write("two.md2", fixture.bytes()).c_str(), Md2HeaderDump::skip), 0);
    const auto pose = [&model] { return std::vector<Md2Vertex>(model.vertices, model.vertices + 4); };
    const auto positionsEqual = [](const std::vector<Md2Vertex>& a, const std::vector<Md2Vertex>& b) {
        for (std::size_t j = 0; j < a.size(); ++j) {
            for (int c = 0; c < 3; ++c) {
                if (a[j].position[c] != b[j].position[c]) return false;
            }
        }
        return true;
    };
    const auto normalsEqual = [](const std::vector<Md2Vertex>& a, const std::vector<Md2Vertex>& b) {
        for (std::size_t j = 0; j < a.size(); ++j) {
            for (int c = 0; c < 3; ++c) {
                if (a[j].normal[c] != b[j].normal[c]) return false;
            }
        }
        return true;
    };

    model.decodeFrame(0);
    const std::vector<Md2Vertex> first = pose();
    model.decodeFrame(1);
    const std::vector<Md2Vertex> second = pose();
    // Without these the equality checks after interpolate would pass for either frame.
    ASSERT_FALSE(positionsEqual(first, second));
    ASSERT_FALSE(normalsEqual(first, second));

    // The third argument is the frame blended from and the second the frame blended to: at
    // fraction 0 the positions are frame 0's.
    model.interpolate(0.0f, 1, 0);
    EXPECT_TRUE(positionsEqual(pose(), first));
    EXPECT_TRUE(normalsEqual(pose(), second));  // normals always come from the next frame
    model.interpolate(1.0f, 1, 0);
    EXPECT_TRUE(positionsEqual(pose(), second));
    EXPECT_TRUE(normalsEqual(pose(), second));

    // Frames outside the model leave the pose alone.
    model.interpolate(0.5f, 2, 0);
    // Frame 2 equals the frame count and −1 is below zero; both calls, and decodeFrame(2), must
    // keep the pose from the fraction 1 blend.
    model.interpolate(0.5f, 0, -1);
    model.decodeFrame(2);
    EXPECT_TRUE(positionsEqual(pose(), second));
    model.release();
}

TEST(Md2Placement, MatrixOperationsInDegrees) {
    const auto apply = [](const Md2Model& model, glm::vec3 p) {
        return glm::vec3(model.modelMatrix * glm::vec4(p, 1.0f));
    };
    const auto near = [](glm::vec3 a, glm::vec3 b) {
        return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-5f)));
    };

    Md2Model pivoted;
    // A 90° turn about z moves the origin, at (−2, 0, 0) from the pivot, to (0, −2, 0) from it, so
    // (2, −2, 0); the pivot stays where it is.
    pivoted.rotateAround(glm::vec3(2, 0, 0), 90.0f, glm::vec3(0, 0, 1));
    EXPECT_TRUE(near(apply(pivoted, glm::vec3(2, 0, 0)), glm::vec3(2, 0, 0)));
    EXPECT_TRUE(near(apply(pivoted, glm::vec3(0, 0, 0)), glm::vec3(2, -2, 0)));

    Md2Model turned;
    turned.setModelMatrix(glm::mat4(1.0f));
    turned.rotate(90.0f, glm::vec3(0, 0, 1));
    EXPECT_TRUE(near(apply(turned, glm::vec3(1, 0, 0)), glm::vec3(0, 1, 0)));
}

}  // namespace
