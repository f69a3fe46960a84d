#include "board/Token.h"

#include <chrono>
#include <thread>

#include <glm/gtc/matrix_transform.hpp>

#include "app/KeyCallback.h"
#include "board/Level.h"
#include "board/LevelList.h"
#include "platform/Glfw2.h"
#include "resources/ResourceManager.h"
#include "scene/SceneModels.h"

namespace {

Token* tokenSlot = nullptr;

constexpr double quarterTurn = 90.0;
// The whole program stops at a goal: no frame is drawn meanwhile.
constexpr std::chrono::milliseconds goalPause(500);

}  // namespace

Token* Token::instance() {
    if (tokenSlot == nullptr) tokenSlot = new Token();
    return tokenSlot;
}

Token::Token() : pivotOffsets(makePivotOffsets(cellPitch, cellPitch, cubeHeight)) {
    // The slot is set before the construction ends: a key event can only come
    // once the callback is registered, last of all, and it finds this token.
    tokenSlot = this;
    loadPlaced(modelA, sceneModels::cube);
    loadPlaced(modelB, sceneModels::cube);
    program = ResourceManager::instance().program("toon_shader");
    glfw2::setKeyCallback(keyCallback);
}

Token::~Token() {
    if (tokenSlot == this) tokenSlot = nullptr;
}

// An empty list leaves the token without a level, standing still: moves are
// ignored until it has one.
void Token::setLevelList(LevelList* list) {
    levels = list;
    history.clear();
    moves = 0;
    Level* first = levels->rewind();
    if (first != nullptr) {
        placeOnLevel(first);
    } else {
        level = nullptr;
    }
}

// Placement happens only while no roll is under way, so the roll fields are
// left alone.
void Token::placeOnLevel(Level* newLevel) {
    level = newLevel;
    const CubePair pose = startPose(level->start());
    cubeA = pose.a;
    cubeB = pose.b;
    material = TokenMaterial::Wood;
    wearMaterialTexture();
    placeModelsOnCells();
}

bool Token::acceptsInput() const {
    return !rolling && !heldAfterGoalPause && level != nullptr;
}

bool Token::undo() {
    if (!acceptsInput() || !history.undoInto(*this)) return false;
    wearMaterialTexture();
    placeModelsOnCells();
    report(TokenEventType::Undone);
    return true;
}

void Token::restartBoard() {
    if (!acceptsInput()) return;
    history.restart(stateOf(*this));
    placeOnLevel(level);
    moves = 0;
    report(TokenEventType::Restarted, RestartCause::Key);
}

void Token::enterBoard(std::size_t index) {
    if (!acceptsInput() || index >= levels->levels.size()) return;
    levels->index = index;
    startAfresh(levels->current());
    report(TokenEventType::BoardEntered);
}

void Token::startAfresh(Level* newLevel) {
    placeOnLevel(newLevel);
    history.clear();
    moves = 0;
}

void Token::moveLeft() {
    move(RollDirection::Left);
}

void Token::moveRight() {
    move(RollDirection::Right);
}

void Token::moveUp() {
    move(RollDirection::Up);
}

void Token::moveDown() {
    move(RollDirection::Down);
}

void Token::move(RollDirection direction) {
    if (!acceptsInput() || !isRollDirection(direction)) return;
    const BlockState before = stateOf(*this);
    const CubePair proposal = proposeMove(cubeA, cubeB, direction);
    if (!tryMove(proposal.a, proposal.b)) {
        report(TokenEventType::MoveRefused);
        return;
    }
    history.recordRoll(before);
    ++moves;
    beginRoll(direction);
    report(TokenEventType::RollStarted);
}

bool Token::tryMove(CubeCell a, CubeCell b) {
    const MoveDecision decision = decideMove(*level, cubeA, cubeB, a, b);
    if (!decision.accepted) return false;
    targetA = decision.targetA;
    targetB = decision.targetB;
    // At the start of the roll, so the new texture shows from its first frame.
    if (decision.togglesMaterial) {
        toggleMaterial();
        report(TokenEventType::MaterialChanged);
    }
    return true;
}

void Token::toggleMaterial() {
    material = otherMaterial(material);
    wearMaterialTexture();
}

void Token::wearMaterialTexture() {
    const char* texture = material == TokenMaterial::Rock ? rockTexture : woodTexture;
    modelA.setTexture(texture);
    modelB.setTexture(texture);
}

void Token::beginRoll(RollDirection direction) {
    if (rolling || !isRollDirection(direction)) return;
    rollAxis = axes[static_cast<int>(direction)];
    // The table is read with the cells before the roll.
    const PivotChoice pivots = choosePivots(cubeA, cubeB, direction);
    pivotA = pivotOffsets[pivots.pivotA];
    pivotB = pivotOffsets[pivots.pivotB];
    placeModelsOnCells();
    rollRemaining = rollDuration;
    rolling = true;
}

void Token::update(double dt) {
    heldAfterGoalPause = false;
    if (!rolling) return;
    if (rollRemaining > 0.0) {
        // The last step is cut to what remains, so a roll turns by exactly a
        // quarter turn however long the frames are.
        double step = dt;
        const double before = rollRemaining;
        rollRemaining -= dt;
        if (rollRemaining < 0.0) {
            step = before;
            rollRemaining = 0.0;
        }
        const float angle = static_cast<float>(step / rollDuration * quarterTurn);
        modelA.rotateAround(pivotA, angle, rollAxis);
        modelB.rotateAround(pivotB, angle, rollAxis);
    }
    if (rollRemaining <= 0.0) endRoll();
}

void Token::endRoll() {
    cubeA = targetA;
    cubeB = targetB;
    rolling = false;
    report(TokenEventType::RollLanded);
    // The history stays on a tile restart, so the roll that burnt or sank the
    // block can be undone.
    endOfRoll(
        *this,
        [this] {
            // Timed from before the report, so that what its listeners do
            // (making the next board of an endless run) is part of the pause.
            const auto pauseEnds = std::chrono::steady_clock::now() + goalPause;
            report(TokenEventType::GoalReached);
            std::this_thread::sleep_until(pauseEnds);
            startAfresh(levels->next());
            heldAfterGoalPause = true;
            report(TokenEventType::BoardEntered);
        },
        [this](RestartCause cause) {
            placeOnLevel(levels->current());
            moves = 0;
            report(TokenEventType::Restarted, cause);
        });
}

const BoardLayout& Token::board() const {
    return level->layout();
}

void Token::report(TokenEventType type, RestartCause cause) const {
    if (!onEvent) return;
    TokenEvent event;
    event.type = type;
    event.board = levels != nullptr ? levels->index : 0;
    event.moves = moves;
    event.material = material;
    event.cause = cause;
    onEvent(event);
}

void Token::render() {
    // Snaps the cubes onto their cells after a roll, whatever rounding the
    // rotations left.
    if (!rolling) placeModelsOnCells();
    modelA.draw(program);
    modelB.draw(program);
}

void Token::renderDepth(GLuint depthProgram) {
    if (!rolling) placeModelsOnCells();
    modelA.drawDepth(depthProgram);
    modelB.drawDepth(depthProgram);
}

glm::vec3 Token::centreOf(const CubeCell& cube) const {
    return glm::vec3(static_cast<float>(cellPitch * cube.x), static_cast<float>(cube.height),
                     static_cast<float>(cellPitch * cube.z));
}

void Token::placeModelsOnCells() {
    modelA.setModelMatrix(glm::translate(baseTransform, centreOf(cubeA)));
    modelB.setModelMatrix(glm::translate(baseTransform, centreOf(cubeB)));
}
