#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "scene/ViewGeometry.h"

namespace {

using viewGeometry::PictureSize;
using viewGeometry::ScreenPoint;

constexpr float designWidth = static_cast<float>(viewGeometry::windowWidth);
constexpr float designHeight = static_cast<float>(viewGeometry::windowHeight);
// Projected pixels agree to this; well under any pixel that matters.
constexpr float pixelTolerance = 0.01f;

std::string nameOf(PictureSize picture) {
    return std::to_string(picture.width) + "x" + std::to_string(picture.height);
}

// The eye-space point drawn at pixel (x, y) of the design's window at the
// given distance in front of the eye.
glm::vec3 seenInTheDesignsWindowAt(float x, float y, float distance) {
    const glm::mat4 design = viewGeometry::mainProjection();
    const float ndcX = 2.0f * x / designWidth - 1.0f;
    const float ndcY = 1.0f - 2.0f * y / designHeight;
    return {ndcX * distance / design[0][0], ndcY * distance / design[1][1], -distance};
}

// Points all round a rectangle of the design's window: corners and the
// middles of its sides, near and far.
std::vector<glm::vec3> borderOfTheDesignsWindow(float inset) {
    const float left = inset;
    const float right = designWidth - inset;
    const float top = inset;
    const float bottom = designHeight - inset;
    const float middleX = designWidth / 2.0f;
    const float middleY = designHeight / 2.0f;
    std::vector<glm::vec3> points;
    for (const float distance : {5.0f, 60.0f, 400.0f}) {
        for (const glm::vec2& pixel : {glm::vec2(left, top), glm::vec2(middleX, top), glm::vec2(right, top),
                                       glm::vec2(left, middleY), glm::vec2(right, middleY), glm::vec2(left, bottom),
                                       glm::vec2(middleX, bottom), glm::vec2(right, bottom)}) {
            points.push_back(seenInTheDesignsWindowAt(pixel.x, pixel.y, distance));
        }
    }
    return points;
}

ScreenPoint shownIn(PictureSize picture, glm::vec3 eyeSpace) {
    return viewGeometry::project(glm::mat4(1.0f), eyeSpace, picture);
}

TEST(MainProjection, ThePicturesOfTheDesignsShapeGetTheDesignsProjectionExactly) {
    const glm::mat4 design = viewGeometry::mainProjection();
    for (const PictureSize picture : {PictureSize{}, PictureSize{1024, 768}, PictureSize{2048, 1536},
                                      PictureSize{640, 480}, PictureSize{2880, 2160}}) {
        EXPECT_EQ(viewGeometry::mainProjection(picture), design) << nameOf(picture);
    }
}

// What the design's window shows inside its framing margin lies inside the
// margin of every picture: a wider one keeps the height of the design's view
// (its top and bottom margins fall where the design's did) and sees more at
// the sides; a narrower one widens its field just enough that its left and
// right margins fall where the design's did, and sees more above and below.
TEST(MainProjection, TheDesignsFramedViewFillsEveryPictureInsideItsMargin) {
    enum class Matches { Height, Width };
    struct Case {
        PictureSize picture;
        Matches matches;
    };
    const Case cases[] = {
        {{1024, 768}, Matches::Height},  {{1366, 768}, Matches::Height}, {{1920, 1080}, Matches::Height},
        {{2560, 1080}, Matches::Height}, {{1280, 800}, Matches::Height}, {{3840, 1600}, Matches::Height},
        {{1023, 768}, Matches::Width},   {{800, 800}, Matches::Width},   {{1080, 1440}, Matches::Width},
        {{390, 844}, Matches::Width},    {{360, 780}, Matches::Width},   {{1080, 2520}, Matches::Width},
    };
    const float designMargin = viewGeometry::framingMargin;
    for (const Case& shape : cases) {
        const PictureSize picture = shape.picture;
        const float width = static_cast<float>(picture.width);
        const float height = static_cast<float>(picture.height);
        const float margin = viewGeometry::framingMarginOf(picture);
        EXPECT_NEAR(margin / height, designMargin / designHeight, 1e-6f) << nameOf(picture);
        float leftmost = width;
        float rightmost = 0.0f;
        float topmost = height;
        float bottommost = 0.0f;
        for (const glm::vec3& point : borderOfTheDesignsWindow(designMargin)) {
            const ScreenPoint shown = shownIn(picture, point);
            ASSERT_FALSE(shown.behind) << nameOf(picture);
            leftmost = std::min(leftmost, shown.x);
            rightmost = std::max(rightmost, shown.x);
            topmost = std::min(topmost, shown.y);
            bottommost = std::max(bottommost, shown.y);
        }
        EXPECT_GE(leftmost, margin - pixelTolerance) << nameOf(picture);
        EXPECT_LE(rightmost, width - margin + pixelTolerance) << nameOf(picture);
        EXPECT_GE(topmost, margin - pixelTolerance) << nameOf(picture);
        EXPECT_LE(bottommost, height - margin + pixelTolerance) << nameOf(picture);
        if (shape.matches == Matches::Height) {
            EXPECT_NEAR(topmost, margin, pixelTolerance) << nameOf(picture);
            EXPECT_NEAR(bottommost, height - margin, pixelTolerance) << nameOf(picture);
        } else {
            EXPECT_NEAR(leftmost, margin, pixelTolerance) << nameOf(picture);
            EXPECT_NEAR(rightmost, width - margin, pixelTolerance) << nameOf(picture);
        }
    }
}

// A window dragged narrower than any phone, or to nothing at all, still gets
// a finite projection that shows the whole of the design's window.
TEST(MainProjection, ASliverOfAWindowStillShowsTheDesignsWholeView) {
    for (const PictureSize picture :
         {PictureSize{200, 768}, PictureSize{40, 1000}, PictureSize{1, 768}, PictureSize{0, 0}, PictureSize{768, 0}}) {
        const glm::mat4 projection = viewGeometry::mainProjection(picture);
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                EXPECT_TRUE(std::isfinite(projection[column][row])) << nameOf(picture);
            }
        }
        if (picture.width == 0 || picture.height == 0) continue;
        for (const glm::vec3& point : borderOfTheDesignsWindow(0.0f)) {
            const ScreenPoint shown = shownIn(picture, point);
            EXPECT_GE(shown.x, -pixelTolerance) << nameOf(picture);
            EXPECT_LE(shown.x, static_cast<float>(picture.width) + pixelTolerance) << nameOf(picture);
            EXPECT_GE(shown.y, -pixelTolerance) << nameOf(picture);
            EXPECT_LE(shown.y, static_cast<float>(picture.height) + pixelTolerance) << nameOf(picture);
        }
    }
}

// The cell under the pointer, for the views a player sees while editing:
// the camera settled on a start and turned either way as far as a drag
// turns it, in windows of the design's shape, a wide one and a phone's. A
// point of a cell's top face drawn at a pixel gives that cell back, near
// its edges as well as at its centre; the sky and the plane off the grid
// give none.
TEST(CellUnder, GivesBackTheCellDrawnAtAPixelForEveryViewAndShape) {
    const GridCell followed{10, 12};
    const glm::mat4 settled = viewGeometry::viewSettledOn(viewGeometry::startViewCell, followed);
    // Short of the half pitch, so a point stays inside its own cell.
    constexpr float nearTheEdge = 0.45f * static_cast<float>(cellPitch);
    const glm::vec2 offsets[] = {{0.0f, 0.0f},
                                 {nearTheEdge, nearTheEdge},
                                 {-nearTheEdge, nearTheEdge},
                                 {nearTheEdge, -nearTheEdge},
                                 {-nearTheEdge, -nearTheEdge}};
    for (const float yaw : {0.0f, 40.0f, -40.0f}) {
        const glm::mat4 view = viewGeometry::turnedAbout(settled, followed, yaw);
        for (const PictureSize picture : {PictureSize{1024, 768}, PictureSize{1920, 1080}, PictureSize{390, 845}}) {
            const std::string name = nameOf(picture) + " at yaw " + std::to_string(static_cast<int>(yaw));
            const float width = static_cast<float>(picture.width);
            const float height = static_cast<float>(picture.height);
            int cellsOnScreen = 0;
            for (int x = 0; x < gridSize; ++x) {
                for (int z = 0; z < gridSize; ++z) {
                    bool onScreen = false;
                    for (const glm::vec2& offset : offsets) {
                        const glm::vec3 world(static_cast<float>(cellPitch * x) + offset.x, 0.0f,
                                              static_cast<float>(cellPitch * z) + offset.y);
                        const ScreenPoint shown = viewGeometry::project(view, world, picture);
                        if (shown.behind || shown.x < 0.0f || shown.y < 0.0f || shown.x > width || shown.y > height) {
                            continue;
                        }
                        onScreen = true;
                        const std::optional<GridCell> picked = viewGeometry::cellUnder(view, picture, shown.x, shown.y);
                        ASSERT_TRUE(picked.has_value()) << name << ": " << x << "," << z;
                        ASSERT_EQ(*picked, (GridCell{x, z})) << name << ": got " << picked->x << "," << picked->z;
                    }
                    if (onScreen) ++cellsOnScreen;
                }
            }
            // Hundreds of cells, every one of the followed cell's
            // neighbourhood among them.
            EXPECT_GT(cellsOnScreen, 300) << name;
        }
    }
}

TEST(CellUnder, TheSkyAndThePlaneOffTheGridGiveNone) {
    // Half a cell beyond the grid's edge, and half a cell inside it.
    const float low = -static_cast<float>(cellPitch) / 2.0f;
    const float high = static_cast<float>(cellPitch * gridSize) + low;
    constexpr float step = 0.5f;
    int timesInFront[4] = {};
    for (const GridCell followed : {GridCell{3, 4}, GridCell{46, 45}}) {
        const glm::mat4 settled = viewGeometry::viewSettledOn(viewGeometry::startViewCell, followed);
        const float alongX = static_cast<float>(cellPitch * followed.x);
        const float alongZ = static_cast<float>(cellPitch * followed.z);
        for (const float yaw : {0.0f, 40.0f, -40.0f}) {
            const glm::mat4 view = viewGeometry::turnedAbout(settled, followed, yaw);
            const glm::vec3 eye = viewGeometry::eyeOf(view);
            const glm::vec3 looking = -glm::vec3(glm::inverse(view)[2]);
            const glm::vec3 level = glm::normalize(glm::vec3(looking.x, 0.0f, looking.z));
            for (const PictureSize picture : {PictureSize{1024, 768}, PictureSize{1920, 1080}, PictureSize{390, 845}}) {
                const std::string name = nameOf(picture) + " at yaw " + std::to_string(static_cast<int>(yaw)) +
                                         " from " + std::to_string(followed.x) + "," + std::to_string(followed.z);
                const glm::vec3 sky[] = {eye + 30.0f * level + glm::vec3(0.0f, 5.0f, 0.0f), eye + 30.0f * level};
                for (const glm::vec3& point : sky) {
                    const ScreenPoint shown = viewGeometry::project(view, point, picture);
                    ASSERT_FALSE(shown.behind) << name;
                    EXPECT_FALSE(viewGeometry::cellUnder(view, picture, shown.x, shown.y).has_value()) << name;
                }
                // Each edge of the grid across from the followed cell: the
                // plane just beyond it gives none, just inside it the edge's
                // cell. An edge behind the eye has no window point.
                struct Edge {
                    glm::vec3 beyond;
                    glm::vec3 inside;
                };
                const Edge edges[] = {
                    {{low - step, 0.0f, alongZ}, {low + step, 0.0f, alongZ}},
                    {{high + step, 0.0f, alongZ}, {high - step, 0.0f, alongZ}},
                    {{alongX, 0.0f, low - step}, {alongX, 0.0f, low + step}},
                    {{alongX, 0.0f, high + step}, {alongX, 0.0f, high - step}},
                };
                int edgesInFront = 0;
                for (int side = 0; side < 4; ++side) {
                    const Edge& edge = edges[side];
                    const ScreenPoint beyond = viewGeometry::project(view, edge.beyond, picture);
                    const ScreenPoint inside = viewGeometry::project(view, edge.inside, picture);
                    if (beyond.behind || inside.behind) continue;
                    ++edgesInFront;
                    ++timesInFront[side];
                    EXPECT_FALSE(viewGeometry::cellUnder(view, picture, beyond.x, beyond.y).has_value())
                        << name << ": " << edge.beyond.x << "," << edge.beyond.z;
                    EXPECT_TRUE(viewGeometry::cellUnder(view, picture, inside.x, inside.y).has_value())
                        << name << ": " << edge.inside.x << "," << edge.inside.z;
                }
                EXPECT_GE(edgesInFront, 2) << name;
            }
        }
    }
    for (int side = 0; side < 4; ++side) EXPECT_GT(timesInFront[side], 0) << "edge " << side << " never checked";
}

}  // namespace
