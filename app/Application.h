#pragma once
// The one top-level object: opens the window and context, builds the scene,
// advances it and draws each frame with a shadow map. The constructor makes
// no GL or GLFW call; init() does the real work and ends the process with
// exit code 1 on a fatal start-up failure.
//
// Ownership: the Application owns the level list, the world sphere, the bird,
// the scenery models and the sound player, and deletes the Token and Camera
// singletons at shutdown.

#include <GL/glew.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/WindowRequest.h"
#include "audio/SoundPlayer.h"
#include "board/BoardLayout.h"
#include "hud/BoardsOverlay.h"
#include "hud/HelpOverlay.h"
#include "hud/HudOverlay.h"
#include "hud/OverlayPainter.h"
#include "hud/TouchButtons.h"
#include "input/ConnectedPads.h"
#include "md2/Md2FrameStream.h"
#include "md2/Md2Model.h"
#include "progress/ProgressFile.h"
#include "scene/HintArrow.h"
#include "scene/ViewGeometry.h"

class Bird;
class Camera;
class EditorSession;
class GameSession;
class Grass;
class LevelList;
class Token;

class Application {
public:
    Application() = default;
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void init();
    // One simulation step with dt measured from the previous one.
    void update();
    // One frame: the shadow pass, the main pass, the overlay, then the
    // buffer swap.
    void render();

    // The scene advanced by a given dt, as update() does with the measured
    // one; tools use it to play a scene at a fixed pace.
    void advance(double dt);
    // The passes of a frame without the swap, so the picture can be read back.
    void drawFrame();
    // Tests switch it off to draw the main pass as it was first drawn, one
    // program and blending throughout, and compare the pictures.
    bool economicalMainPass = true;
    // A debug view switches it off: the shadow pass then only clears the
    // light's depth map, and nothing is in shadow.
    bool drawShadowCasters = true;

    // What the designed main pass leaves bound to GL_TEXTURE_2D on unit 0:
    // the texture of the last square drawn, or the bird's on a board that
    // draws none.
    GLuint textureTheDesignedPassLeavesBound() const;

    void initShadowMap();
    glm::mat4 renderShadowPass();
    // The light's projection and view into program, which must be current.
    void uploadLightView(GLuint program) const;
    // The shadow map's unit and the matrix into it, into program, which must
    // be current.
    void uploadShadowMap(GLuint program, const glm::mat4& shadowTextureMatrix) const;

    GLuint shadowFramebuffer = 0;
    GLuint shadowTexture = 0;
    glm::mat4 biasScale{1.0f};
    glm::mat4 biasTranslate{1.0f};

    Token* token = nullptr;
    LevelList* levels = nullptr;
    Camera* camera = nullptr;
    Grass* grass = nullptr;
    Bird* bird = nullptr;
    double lastTime = 0.0;
    GLuint toonProgram = 0;
    GLuint firstPassProgram = 0;
    Md2Model fireSquare;
    Md2Model plant;
    Md2Model fountain;
    HintArrow hintArrow;
    // The gamepads seen at the last frame, each with what it holds.
    ConnectedPads pads;

    // Set before init(). The board the game starts on (0 as designed), and
    // where progress is kept (empty: nowhere, as the picture tool wants).
    std::size_t startBoard = 0;
    // Set before init() for an endless run on that seed in place of the pack.
    std::optional<std::uint64_t> endlessSeed;
    // Set before init(): the level list played, or one board alone in its
    // place, named as a list names a level file.
    std::string levelListPath = "levels/levels.data";
    struct NamedBoard {
        BoardLayout board;
        std::string name;
    };
    std::optional<NamedBoard> singleBoard;
    std::string progressPath;
    SaveTiming progressSaveTiming;
    GameSession* session = nullptr;
    // The editor, open or not; what the frame shows and plays comes through it.
    EditorSession* editor = nullptr;
    // Set before init() to start in the editor on this board.
    std::optional<NamedBoard> editedBoard;
    HudOverlay hudOverlay;
    // Over the display: the board list, then the help, which may open over it.
    OverlayPainter overlayPainter;
    BoardsOverlay boardsOverlay;
    HelpOverlay helpOverlay;
    // Over the display and under the board list and the help, once the page
    // has seen a touch.
    TouchButtons touchButtons;
    // The poses of the bird and the board's animated models, uploaded once a
    // frame for both passes.
    Md2FrameStream animatedPoses;
    // Set before init(): the game plays sound, the tools and the GL tests do
    // not. Muted from the start when soundStartsMuted.
    bool withSound = false;
    bool soundStartsMuted = false;
    SoundPlayer sound;

    // Set before init(): the window to open. Any but the design's sets
    // pictureFollowsFramebuffer.
    WindowRequest window;
    // The picture the main pass and the overlays draw: the design's fixed
    // 1024 x 768, or, when pictureFollowsFramebuffer is set before init() or
    // while the window is full screen, the window's framebuffer as it is at
    // the start of each frame.
    viewGeometry::PictureSize picture;
    bool pictureFollowsFramebuffer = false;

    static constexpr int windowWidth = viewGeometry::windowWidth;
    static constexpr int windowHeight = viewGeometry::windowHeight;
    static constexpr int shadowMapSize = 1024;
    // How long each step of init took, in its order: what the frame
    // benchmark reports of the start-up.
    struct StartupPhase {
        const char* name;
        double milliseconds;
    };
    std::vector<StartupPhase> startupPhases;

private:
    void openWindowAndContext();
    void reportContext();
    void setGlobalGlState();
    void loadPrograms();
    void loadLevelPack();
    void buildScene();
    void choosePicture();
    void drawMainPassEconomically();
    void drawMainPassAsDesigned();
    static void setBlending(bool on);
    void startSession();
    void readPads(double dt);
    void readPointer();
    void openEditor();
    LevelList* shownLevels() const;
    GameSession* shownSession() const;
    void loadScenery();
    void openSound();
};
