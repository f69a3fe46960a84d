/*
 * Loads a board cell's models when its type is set and draws them in each pass: every drawn type
 * gets the tile, and the goal and change types also get an animated extra model. Whether the
 * tile's texture has see-through texels decides whether it is drawn in the opaque step or in the
 * later blended one. The remaining queries let a batched tile draw take over the tile while the
 * extra model is still drawn square by square.
 */
#include "board/Square.h"

#include "board/GridCell.h"
#include "resources/ResourceManager.h"
#include "scene/SceneModels.h"

namespace {

// The square type table: the tile texture of every drawn type.
const char* tileTexture(int type) {
    // Every type not named here, the goal included, takes the plain tile's texture.
    switch (type) {
        case SquareType::Fire:
            return sceneModels::fireTileTexture;
        case SquareType::Water:
            return sceneModels::waterTileTexture;
        case SquareType::Change:
            return sceneModels::changeTileTexture;
        default:
            return sceneModels::tile.texture;
    }
}

}  // namespace

Square::Square(int x, int z) : gridX(x), gridZ(z), program(ResourceManager::instance().program("toon_shader")) {
}

Square::~Square() {
    extraModel.release();
}

void Square::setType(int newType) {
    type = newType;
    // The code is stored before this test, so an unknown one is still reported by type.
    if (type == SquareType::Empty || !isKnownSquareType(type)) return;

    const SceneModel& tile = sceneModels::tile;
    loadPlaced(tileModel, tile, tileTexture(type), translationOnCell(tile, gridX, gridZ));
    // Decided once per type change, so the passes need not inspect the texture on every frame.
    seeThroughTile = ResourceManager::instance().isSeeThrough(tileModel.texture);
    if (type == SquareType::Goal || type == SquareType::Change) {
        const SceneModel& extra = type == SquareType::Goal ? sceneModels::flag : sceneModels::changeMarker;
        // Placed on the same cell as the tile, with its own model's texture.
        loadPlaced(extraModel, extra, extra.texture, translationOnCell(extra, gridX, gridZ));
    }
}

bool Square::hasExtraModel() const {
    return type == SquareType::Goal || type == SquareType::Change;
}

void Square::update(double dt) {
    if (hasExtraModel()) extraModel.animate(dt);
}

// Inside a square the extra model goes before the tile, in both passes: the
// change model must be in the depth buffer before its see-through tile.
void Square::render() {
    renderOpaque();
    renderSeeThrough();
}

void Square::renderOpaque() {
    if (type == SquareType::Empty) return;
    if (hasExtraModel()) extraModel.draw(program);
    // A see-through tile waits for renderSeeThrough, so the opaque parts of every square are drawn
    // before any blending.
    if (!seeThroughTile) tileModel.draw(program);
}

void Square::renderSeeThrough() {
    // Empty squares are skipped here as well, since the flag is only set for drawn types.
    if (type != SquareType::Empty && seeThroughTile) tileModel.draw(program);
}

void Square::renderExtra() {
    if (animatedModel() != nullptr) extraModel.draw(program);
}

void Square::renderExtraDepth(GLuint depthProgram) {
    if (animatedModel() != nullptr) extraModel.drawDepth(depthProgram);
}

const Md2Model* Square::animatedModel() const {
    // The Empty test matters for renderExtra and renderExtraDepth, which call only this.
    return type != SquareType::Empty && hasExtraModel() ? &extraModel : nullptr;
}

bool Square::drawsTile() const {
    return type != SquareType::Empty && tileModel.mesh != nullptr;
}

// Follows render's order: the tile is drawn last in either step, so its texture is the one left
// bound when there is a tile.
GLuint Square::textureLeftBound() const {
    if (drawsTile()) return tileModel.texture;
    if (const Md2Model* extra = animatedModel()) return extra->texture;
    return 0;
}

void Square::renderDepth(GLuint depthProgram) {
    if (type == SquareType::Empty) return;
    if (hasExtraModel()) extraModel.drawDepth(depthProgram);
    // The depth pass draws the tile whether it is see-through or not.
    tileModel.drawDepth(depthProgram);
}
