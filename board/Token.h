#pragma once
// The player's block: two cubes, A and B, tipped from pose to pose across the
// current level by 90-degree rolls about a bottom edge. Cells are the level's
// (x, z); a cube's centre is at world (cellPitch x, height, cellPitch z),
// height lowHeight on the board or highHeight on the other cube. Angles are in
// degrees, times in seconds. A process-wide singleton; the Application
// deletes it. The rule decisions are TokenRules'; this class plays them out.

#include <GL/glew.h>

#include <cstddef>
#include <functional>

#include <glm/glm.hpp>

#include "board/MoveHistory.h"
#include "board/TokenEvent.h"
#include "board/TokenRules.h"
#include "md2/Md2StaticModel.h"
#include "scene/GameObject.h"
#include "scene/SceneModels.h"

class BoardLayout;
class Level;
class LevelList;

class Token : public GameObject {
public:
    // The first call registers the game's key callback: board/ reaching up to
    // app/ and platform/ against the flow, because the design has the token do it.
    static Token* instance();
    ~Token() override;
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;

    // Makes the list's first level current and stands on it.
    void setLevelList(LevelList* list);
    // Upright on the level's start cell, cube A below, in wood.
    void placeOnLevel(Level* newLevel);

    // Ignored while a roll is under way or when the board refuses the move.
    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();
    // The same four by direction, for tools and tests that play move letters.
    void move(RollDirection direction);

    // The player's other keys; like the moves, they act only while the
    // block stands still. Undo takes back the last roll on this board (also
    // one that ended in a fire or water restart, and the restart key when
    // it comes right after it); the restart key puts the block back on the
    // start with no moves and no history; a jump enters the board at that
    // index of the list.
    bool undo();
    void restartBoard();
    void enterBoard(std::size_t index);
    // False while a roll plays and in the moment right after a goal's pause.
    bool acceptsInput() const;
    // The current level as the rules see it; only while there is one.
    const BoardLayout& board() const;

    bool tryMove(CubeCell a, CubeCell b);
    void toggleMaterial();
    void beginRoll(RollDirection direction);

    void update(double dt) override;
    void render() override;
    void renderDepth(GLuint depthProgram);

    CubeCell cubeA{0, 0, BlockGeometry::lowHeight};
    CubeCell cubeB{0, 0, BlockGeometry::highHeight};
    // Where each cube rests when the roll under way ends.
    CubeCell targetA = cubeA;
    CubeCell targetB = cubeB;
    RollAxes axes = makeRollAxes();
    PivotOffsets pivotOffsets;
    glm::vec3 rollAxis{0.0f};
    glm::vec3 pivotA{0.0f};
    glm::vec3 pivotB{0.0f};
    bool rolling = false;
    double rollRemaining = 0.0;
    double rollDuration = 0.2;
    // The two cubes share one mesh; each keeps its own texture and matrix.
    Md2StaticModel modelA;
    Md2StaticModel modelB;
    static constexpr int cubeHeight = BlockGeometry::cubeHeight;
    static constexpr int lowHeight = BlockGeometry::lowHeight;
    static constexpr int highHeight = BlockGeometry::highHeight;
    TokenMaterial material = TokenMaterial::Wood;
    Level* level = nullptr;       // not owned
    LevelList* levels = nullptr;  // not owned
    GLuint program = 0;
    glm::mat4 baseTransform{1.0f};
    const char* woodTexture = sceneModels::cube.texture;
    const char* rockTexture = sceneModels::rockTexture;

    // Rolls on the current board since it was entered or restarted.
    int moves = 0;
    MoveHistory history;
    // Keys pressed during a goal's pause arrive in the event poll right after
    // it; they are dropped until the next update.
    bool heldAfterGoalPause = false;
    // Told of everything that happens to the block; may be empty.
    std::function<void(const TokenEvent&)> onEvent;

private:
    Token();
    void endRoll();
    // On the level's start with no moves and nothing to undo.
    void startAfresh(Level* newLevel);
    void wearMaterialTexture();
    void report(TokenEventType type, RestartCause cause = RestartCause::Key) const;
    // Each cube's matrix: baseTransform, then the translation to its centre.
    void placeModelsOnCells();
    glm::vec3 centreOf(const CubeCell& cube) const;
};
