#pragma once
// The main pass's projection and view, and the light's, as plain matrices:
// the Camera starts from these, and the level tool frames boards with the
// very same numbers. World y is up, the board lies in y = 0; angles are in
// degrees, converted where GLM is called.

#include <optional>

#include <glm/glm.hpp>

#include "board/GridCell.h"

namespace viewGeometry {

constexpr int windowWidth = 1024;
constexpr int windowHeight = 768;

// The size of the picture the main pass draws, in framebuffer pixels.
struct PictureSize {
    int width = windowWidth;
    int height = windowHeight;

    bool operator==(const PictureSize& other) const { return width == other.width && height == other.height; }
    bool operator!=(const PictureSize& other) const { return !(*this == other); }
};

// The border, in pixels of a 768-line picture, that a board keeps clear of
// at its start: it grows with the picture's height, so it is the same
// fraction of the height at any size.
constexpr float framingMargin = 16.0f;
float framingMarginOf(PictureSize picture);

// The design's 4:3 projection: the picture of the design's window.
glm::mat4 mainProjection();
// A projection for any picture that shows at least what the 4:3 one shows
// inside its margin, inside its own margin: a wider picture sees more at
// the sides with the same vertical field; a narrower one sees a little more
// than the 4:3 horizontal field, just enough that the margin (wider there
// against the picture's width) still leaves the 4:3 field clear, and more
// above and below. The design's picture gets exactly mainProjection().
glm::mat4 mainProjection(PictureSize picture);
// An eye at (0, 40, 40) looking down at 45 degrees at the world origin.
glm::mat4 startView();
glm::vec3 lightPosition();
glm::mat4 lightProjection();
glm::mat4 lightView();

// The light's shadow map covers the cells with x + z up to this; a tile
// beyond it is drawn without its shadow.
constexpr int litDiagonal = 20;
inline bool isLit(GridCell cell) {
    return cell.x >= 0 && cell.z >= 0 && cell.x + cell.z <= litDiagonal;
}

// The cell the start view centres: where the camera begins, settled on the
// first board's start (Camera::follow).
constexpr GridCell startViewCell{0, 0};

// The view once the camera, which began following cube A on cell anchor,
// has glided after it to cell: every glide shifts the scene by the world
// distance the cube moved, the other way, so the cube keeps its place on
// screen. No mouse turn.
glm::mat4 viewSettledOn(GridCell anchor, GridCell cell);

// view turned by degrees about the vertical line through cell, as a drag
// turns the camera: a positive turn carries world +x towards -z (away from
// the eye), so the board seems to turn anticlockwise seen from above.
glm::mat4 turnedAbout(const glm::mat4& view, GridCell cell, float degrees);

// Window pixels of a world point, x to the right and y down from the top
// left corner; a point behind the eye has no place on screen.
struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
    bool behind = false;
};
ScreenPoint project(const glm::mat4& view, glm::vec3 world, PictureSize picture = {});
glm::vec3 eyeOf(const glm::mat4& view);

// The grid cell whose top face (y = 0, a cellPitch square centred on the
// cell's origin) the ray from the eye through a point of the picture hits:
// what the pointer is on. Window pixels as project() gives them, of the
// picture the main pass draws with that view. None when the ray runs level
// with the board or away from it (the sky), or hits it off the grid.
std::optional<GridCell> cellUnder(const glm::mat4& view, PictureSize picture, float windowX, float windowY);

}  // namespace viewGeometry
