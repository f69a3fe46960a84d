#include "scene/ViewGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "board/GridCell.h"

namespace viewGeometry {
namespace {

constexpr float fieldOfView = 60.0f;
constexpr float windowAspect = 4.0f / 3.0f;
// The margin eats a picture's width as the picture narrows, and the field
// that makes room for it grows without bound; it stops growing at this
// aspect, narrower than any phone held upright (9:21 is 0.43), so that a
// window dragged to a sliver still gets a sane projection.
constexpr float narrowestFramedAspect = 1.0f / 3.0f;
constexpr float lightFieldOfView = 90.0f;
constexpr float nearPlane = 0.1f;
constexpr float farPlane = 1000.0f;
constexpr float viewPitch = 45.0f;
const glm::vec3 viewOffset{0.0f, -40.0f, -40.0f};
const glm::vec3 lightAt{-10.0f, 40.0f, -10.0f};

// The share of the picture's half-width that lies inside the framing margin,
// for a picture of that aspect (the margin follows the height).
float halfWidthInsideMargin(float aspect) {
    return 1.0f - 2.0f * framingMargin / (static_cast<float>(windowHeight) * aspect);
}

}  // namespace

float framingMarginOf(PictureSize picture) {
    return framingMargin * static_cast<float>(picture.height) / static_cast<float>(windowHeight);
}

glm::mat4 mainProjection() {
    return glm::perspective(glm::radians(fieldOfView), windowAspect, nearPlane, farPlane);
}

glm::mat4 mainProjection(PictureSize picture) {
    const float aspect =
        static_cast<float>(std::max(picture.width, 1)) / static_cast<float>(std::max(picture.height, 1));
    if (aspect >= windowAspect) return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
    // At unit distance, the half-width the 4:3 view keeps inside its margin
    // lands on this picture's margin; the height follows from the aspect.
    const float designHalfWidth = std::tan(glm::radians(fieldOfView) / 2.0f) * windowAspect;
    const float halfWidth = designHalfWidth * halfWidthInsideMargin(windowAspect) /
                            halfWidthInsideMargin(std::max(aspect, narrowestFramedAspect));
    return glm::perspective(2.0f * std::atan(halfWidth / aspect), aspect, nearPlane, farPlane);
}

glm::mat4 startView() {
    const glm::mat4 pitched = glm::rotate(glm::mat4(1.0f), glm::radians(viewPitch), glm::vec3(1.0f, 0.0f, 0.0f));
    return glm::translate(pitched, viewOffset);
}

glm::vec3 lightPosition() {
    return lightAt;
}

glm::mat4 lightProjection() {
    return glm::perspective(glm::radians(lightFieldOfView), 1.0f, nearPlane, farPlane);
}

glm::mat4 lightView() {
    return glm::lookAt(lightAt, glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
}

glm::mat4 viewSettledOn(GridCell anchor, GridCell cell) {
    const glm::vec3 shift(static_cast<float>(cellPitch * (anchor.x - cell.x)), 0.0f,
                          static_cast<float>(cellPitch * (anchor.z - cell.z)));
    return glm::translate(startView(), shift);
}

glm::mat4 turnedAbout(const glm::mat4& view, GridCell cell, float degrees) {
    const glm::vec3 pivot(static_cast<float>(cellPitch * cell.x), 0.0f, static_cast<float>(cellPitch * cell.z));
    glm::mat4 turned = glm::translate(view, pivot);
    turned = glm::rotate(turned, glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::translate(turned, -pivot);
}

ScreenPoint project(const glm::mat4& view, glm::vec3 world, PictureSize picture) {
    const glm::vec4 clip = mainProjection(picture) * view * glm::vec4(world, 1.0f);
    ScreenPoint point;
    point.behind = clip.w <= 0.0f;
    if (point.behind) return point;
    const float ndcX = clip.x / clip.w;
    const float ndcY = clip.y / clip.w;
    point.x = (ndcX + 1.0f) * 0.5f * static_cast<float>(picture.width);
    point.y = (1.0f - ndcY) * 0.5f * static_cast<float>(picture.height);
    return point;
}

glm::vec3 eyeOf(const glm::mat4& view) {
    return glm::vec3(glm::inverse(view)[3]);
}

std::optional<GridCell> cellUnder(const glm::mat4& view, PictureSize picture, float windowX, float windowY) {
    const float ndcX = 2.0f * windowX / static_cast<float>(std::max(picture.width, 1)) - 1.0f;
    const float ndcY = 1.0f - 2.0f * windowY / static_cast<float>(std::max(picture.height, 1));
    // The point on the near plane, in eye space, gives the ray's direction
    // from the eye; unprojecting a point on the far plane instead would lose
    // the direction's precision to the depth range.
    const glm::vec4 nearPoint = glm::inverse(mainProjection(picture)) * glm::vec4(ndcX, ndcY, -1.0f, 1.0f);
    const glm::mat4 eyeToWorld = glm::inverse(view);
    const glm::vec3 direction = glm::vec3(eyeToWorld * glm::vec4(glm::vec3(nearPoint) / nearPoint.w, 0.0f));
    const glm::vec3 eye(eyeToWorld[3]);
    if (direction.y == 0.0f) return std::nullopt;
    const float along = -eye.y / direction.y;
    if (along <= 0.0f) return std::nullopt;
    const glm::vec3 hit = eye + along * direction;
    // A cell's top face reaches half a pitch either side of its origin.
    const float half = static_cast<float>(cellPitch) / 2.0f;
    const GridCell cell{static_cast<int>(std::floor((hit.x + half) / static_cast<float>(cellPitch))),
                        static_cast<int>(std::floor((hit.z + half) / static_cast<float>(cellPitch)))};
    if (!isOnGrid(cell.x, cell.z)) return std::nullopt;
    return cell;
}

}  // namespace viewGeometry
