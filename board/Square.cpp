#include "board/Square.h"

#include "board/GridCell.h"
#include "resources/ResourceManager.h"

namespace {

const char* const tileModelPath = "models//cube//square.md2";

// The square type table: the tile texture of every drawn type.
const char* tileTexture(int type) {
    switch (type) {
        case SquareType::Fire: return "textures//fire.tga";
        case SquareType::Water: return "textures//water3.tga";
        case SquareType::Change: return "textures//stoneTransparent.tga";
        default: return "textures//stone.tga";
    }
}

// Placement table. The tile model is modelled lying in its own x-y plane and
// is stood up by +90 degrees about x; the flag and the change model by -90
// degrees, which is why their second translation component is negated.
const glm::vec3 xAxis(1.0f, 0.0f, 0.0f);
constexpr float tileAngle = 90.0f;
constexpr float tileScale = 1.0f;
constexpr float extraAngle = -90.0f;

const char* const flagModelPath = "models//flag//flag.md2";
const char* const flagTexturePath = "models//flag//flag2.tga";
constexpr float flagScale = 0.1f;
constexpr float flagTurn = 60.0f;
const glm::vec3 flagTurnAxis(0.0f, 0.0f, 1.0f);

const char* const changeModelPath = "models//change3.md2";
const char* const changeTexturePath = "textures//woodStone.tga";
constexpr float changeScale = 0.08f;
// The change model sits this far below the plane of the square origins.
constexpr float changeDepth = -1.5f;

}  // namespace

Square::Square(int x, int z)
    : gridX(x), gridZ(z), program(ResourceManager::instance().program("toon_shader")) {
}

Square::~Square() {
    extraModel.release();
}

void Square::setType(int newType) {
    type = newType;
    if (type < SquareType::Stone || type > SquareType::Change) return;

    // Computed in integers, then converted.
    const int worldX = cellPitch * gridX;
    const int worldZ = cellPitch * gridZ;
    tileModel.load(tileModelPath, tileTexture(type), xAxis, tileAngle,
                   glm::vec3(static_cast<float>(worldX), static_cast<float>(worldZ), 0.0f), tileScale);
    seeThroughTile = ResourceManager::instance().isSeeThrough(tileModel.texture);
    if (type == SquareType::Goal) {
        extraModel.load(flagModelPath, flagTexturePath, xAxis, extraAngle,
                        glm::vec3(static_cast<float>(worldX), static_cast<float>(-worldZ), 0.0f), flagScale);
        extraModel.rotate(flagTurn, flagTurnAxis);
    } else if (type == SquareType::Change) {
        extraModel.load(changeModelPath, changeTexturePath, xAxis, extraAngle,
                        glm::vec3(static_cast<float>(worldX), static_cast<float>(-worldZ), changeDepth), changeScale);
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
    if (!seeThroughTile) tileModel.draw(program);
}

void Square::renderSeeThrough() {
    if (type != SquareType::Empty && seeThroughTile) tileModel.draw(program);
}

void Square::renderExtra() {
    if (type != SquareType::Empty && hasExtraModel()) extraModel.draw(program);
}

void Square::renderExtraDepth(GLuint depthProgram) {
    if (type != SquareType::Empty && hasExtraModel()) extraModel.drawDepth(depthProgram);
}

bool Square::drawsTile() const {
    return type != SquareType::Empty && tileModel.mesh != nullptr;
}

void Square::renderDepth(GLuint depthProgram) {
    if (type == SquareType::Empty) return;
    if (hasExtraModel()) extraModel.drawDepth(depthProgram);
    tileModel.drawDepth(depthProgram);
}
