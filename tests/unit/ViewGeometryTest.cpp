#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

}  // namespace
