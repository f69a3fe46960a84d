#include "app/Application.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "app/CheckGlError.h"
#include "app/EditorSession.h"
#include "app/GameSession.h"
#include "app/KeyCallback.h"
#include "app/TouchInput.h"
#include "board/Level.h"
#include "board/LevelList.h"
#include "board/TileBatch.h"
#include "board/Token.h"
#include "editor/SavedBoards.h"
#include "generator/BoardGenerator.h"
#include "platform/Gamepads.h"
#include "platform/Glfw2.h"
#include "resources/Console.h"
#include "resources/GlContext.h"
#include "resources/ResourceManager.h"
#include "resources/ToonProgramLocations.h"
#include "resources/ToonShaderContract.h"
#include "scene/Bird.h"
#include "scene/Camera.h"
#include "scene/Grass.h"
#include "scene/SceneModels.h"

namespace {

constexpr int depthBits = 24;
constexpr int stencilBits = 8;

bool openGameWindow(const WindowRequest& request) {
    int width = request.width;
    int height = request.height;
    if (request.mode == WindowRequest::Mode::FullScreen) glfw2::getDesktopMode(&width, &height);
    const int mode = request.mode == WindowRequest::Mode::FullScreen ? glfw2::FULLSCREEN : glfw2::WINDOW;
    return glfw2::openWindow(width, height, 0, 0, 0, 0, depthBits, stencilBits, mode) != 0;
}

}  // namespace

Application::~Application() {
    // Scene objects go while the context still exists; the scenery models
    // own no GL object and are released after the window is closed.
    setKeySession(nullptr);
    setKeyEditor(nullptr);
    setTouchTargets(nullptr, nullptr, nullptr);
    if (session != nullptr) session->saveUnsavedProgress();
    delete editor;
    delete session;
    sound.close();
    delete token;
    delete levels;
    delete camera;
    delete grass;
    delete bird;
    glfw2::terminate();
    fountain.release();
    plant.release();
    fireSquare.release();
}

void Application::init() {
    startupPhases.clear();
    auto phaseStart = std::chrono::steady_clock::now();
    const auto phase = [&](const char* name, auto step) {
        step();
        const auto now = std::chrono::steady_clock::now();
        startupPhases.push_back({name, std::chrono::duration<double, std::milli>(now - phaseStart).count()});
        phaseStart = now;
    };
    phase("window and context", [this] {
        openWindowAndContext();
        reportContext();
        setGlobalGlState();
    });
    phase("toon and depth programs", [this] { loadPrograms(); });
    phase("level pack", [this] { loadLevelPack(); });
    phase("block, camera, sky, bird and session", [this] { buildScene(); });
    phase("scenery models", [this] { loadScenery(); });
    phase("shadow map", [this] { initShadowMap(); });
    phase("display font", [this] { hudOverlay.load(); });
    phase("overlays", [this] { overlayPainter.load(); });
    if (withSound) phase("sound", [this] { openSound(); });
}

void Application::openWindowAndContext() {
    if (!glfw2::init()) {
        printMessage("Could not init GLFW!");
        std::exit(1);
    }
    printMessage("GLFW initialized");

    // Only the design's window is fixed; the fallback's is resizable anyway.
    const bool designedWindow = window.mode == WindowRequest::Mode::Designed;
    pictureFollowsFramebuffer = pictureFollowsFramebuffer || !designedWindow;
    glfw2::openWindowHint(glfw2::WINDOW_NO_RESIZE, designedWindow ? 1 : 0);
    glfw2::openWindowHint(glfw2::OPENGL_VERSION_MAJOR, 3);
    glfw2::openWindowHint(glfw2::OPENGL_VERSION_MINOR, 0);
    glfw2::openWindowHint(glfw2::OPENGL_PROFILE, glfw2::OPENGL_CORE_PROFILE);
    if (openGameWindow(window)) {
        printMessage("OpenGL 3.0 forward compatible context created");
    } else {
        // Hints are forgotten by every open request, so this one asks for a
        // default context in a resizable window.
        glfw2::openWindowHint(glfw2::OPENGL_FORWARD_COMPAT, 0);
        if (!openGameWindow(window)) {
            printMessage("Failed to create OpenGL window!");
            glfw2::terminate();
            std::exit(1);
        }
        printMessage("OpenGL backward compatible context created");
    }
    glfw2::setWindowTitle("Tumbleford");

    // Core profiles list extensions differently; without this GLEW skips
    // entry points the context does have.
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) {
        printMessage("Could not init GLEW!");
        std::exit(1);
    }
    printMessage("GLEW initialized");
    // glewInit's own extension query raises GL_INVALID_ENUM in a core
    // profile; left pending, GLEW's error would be blamed on the probe.
    prepareGlContext();
}

void Application::reportContext() {
    printMessage("\nTesting:");
    const GLubyte* version = glGetString(GL_VERSION);
    printMessage(std::string("OpenGL Version: ") + (version ? reinterpret_cast<const char*>(version) : ""));
    reportProfileAndProbe();
}

void Application::setGlobalGlState() {
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    // These go to the default texture object, which only a compatibility
    // context has; a core profile would refuse them with an error.
    if (!isCoreProfile()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
}

void Application::loadPrograms() {
    toonProgram = ResourceManager::instance().program("toon_shader");
    firstPassProgram = ResourceManager::instance().program("first_pass");
}

void Application::loadLevelPack() {
    if (endlessSeed) {
        levels = new LevelList();
        if (!appendRunBoard(*levels, EndlessRun(*endlessSeed))) {
            glfw2::terminate();
            std::exit(1);
        }
        return;
    }
    if (singleBoard) {
        levels = new LevelList();
        levels->append(levelFileText(singleBoard->board), singleBoard->name);
        return;
    }
    levels = new LevelList(levelListPath);
    // Every frame and the token need a current level; without one there is
    // no game to play.
    if (levels->levels.empty()) {
        endOpenLine();
        printMessage("No level to play: " + levelListPath + " lists none.");
        glfw2::terminate();
        std::exit(1);
    }
}

void Application::buildScene() {
    token = Token::instance();
    token->setLevelList(levels);
    camera = Camera::instance();
    camera->follow(token);
    grass = new Grass();
    bird = new Bird();
    startSession();
    lastTime = glfw2::getTime();
}

// The token starts on the first board as designed and the camera follows it
// there; a later start board is entered like a jump, so the camera glides to
// it and frames it as it frames every board.
void Application::startSession() {
    if (startBoard >= levels->levels.size()) {
        printMessage("No board " + std::to_string(startBoard + 1) + " to start on: " + levelListPath + " lists " +
                     std::to_string(levels->levels.size()) + ".");
        glfw2::terminate();
        std::exit(2);
    }
    session = new GameSession(token, levels, progressPath, progressSaveTiming, endlessSeed);
    session->camera = camera;
    token->onEvent = [this](const TokenEvent& event) { session->onTokenEvent(event); };
    setKeySession(session);
    openEditor();
    setTouchTargets(&touchButtons, camera, editor);
    glfw2::setTouchCallback(touchCallback);
    if (startBoard != 0) token->enterBoard(startBoard);
    if (editedBoard) editor->open(editedBoard->board, editedBoard->name);
}

void Application::openEditor() {
    editor = new EditorSession(token, camera, levels, session);
    const SavedBoardsFolder folder =
        progressPath.empty() ? SavedBoardsFolder{std::nullopt, "nowhere to keep it"} : savedBoardsFolder();
    editor->savedBoardsFolder = folder.path.value_or("");
    editor->whyNotSaved = folder.problem;
    if (folder.path) session->yourBoardsList = savedBoardsList(*folder.path);
    EditorSession* boardEditor = editor;
    session->playYourBoard = [boardEditor](const std::string& path) { boardEditor->playFile(path); };
    setKeyEditor(editor);
    glfw2::setCharacterCallback(characterCallback);
}

LevelList* Application::shownLevels() const {
    return editor != nullptr ? editor->shownLevels() : levels;
}

GameSession* Application::shownSession() const {
    return editor != nullptr ? editor->shownSession() : session;
}

void Application::loadScenery() {
    loadPlaced(fireSquare, sceneModels::fireSquare);
    loadPlaced(plant, sceneModels::plant);
    loadPlaced(fountain, sceneModels::fountain);
    hintArrow.load();
}

// Last of the start-up, so the ambient loop starts with the first frame.
void Application::openSound() {
    sound.open(soundStartsMuted);
    session->sound = &sound;
    editor->sound = &sound;
    session->hud.setSoundMuted(sound.muted());
}

void Application::initShadowMap() {
    biasScale = glm::mat4(1.0f);
    biasScale[0][0] = 0.5f;
    biasScale[1][1] = 0.5f;
    biasScale[2][2] = 0.5f;
    biasTranslate = glm::mat4(1.0f);
    biasTranslate[3] = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);

    enableFixedFunctionTexturing();
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLfloat>(clampWrapMode()));
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLfloat>(clampWrapMode()));
    // No comparison mode: the shader samples the stored depth and compares itself.
    allocateDepthTexture(shadowMapSize);
    glBindTexture(GL_TEXTURE_2D, 0);
    shadowFramebuffer = createDepthOnlyFramebuffer(shadowTexture);
}

void Application::update() {
    const double now = glfw2::getTime();
    readPads(now - lastTime);
    readPointer();
    advance(now - lastTime);
    lastTime = now;
}

// Keys arrive in the buffer swap; pads are sampled here, before the frame
// advances, and their presses take the keys' way into the game.
void Application::readPads(double dt) {
    std::vector<std::string> lines;
    const PadFrame frame = pads.read(gamepads::sample(), dt, lines);
    for (const std::string& line : lines) {
        endOpenLine();
        printMessage(line);
    }
    for (const ActionRequest& request : frame.requests) requestActions(request);
    if (frame.turnDegrees != 0) camera->turnBy(frame.turnDegrees);
}

// The editor reads the pointer before the camera turns with it.
void Application::readPointer() {
    float x = 0.0f;
    float y = 0.0f;
    glfw2::getMousePosInPixels(&x, &y);
    const bool left = glfw2::mouseButtonHeldOrClicked(GLFW_MOUSE_BUTTON_LEFT);
    const bool right = glfw2::mouseButtonHeldOrClicked(GLFW_MOUSE_BUTTON_RIGHT);
    // Nothing is painted under the help or the board list.
    const bool overlayOpen = shownSession()->overlayOpen();
    editor->readPointer(picture, x, y, left && !overlayOpen, right && !overlayOpen, glfw2::shiftDown());
}

void Application::advance(double dt) {
    // The token first: the camera glides after where the token goes this
    // frame, and a level change shows in the same frame's level update.
    token->update(dt);
    camera->update(dt);
    bird->update(dt);
    shownLevels()->current()->update(dt);
    shownSession()->update(dt);
    // After the session, which drops a hint as the block starts to roll.
    hintArrow.show(shownSession()->hud.shownHint(), token->cubeA, token->cubeB);
}

// Shadow pass: relies only on the polygon mode the F3 toggle left, which
// it draws with as the main pass does; sets the rest.
glm::mat4 Application::renderShadowPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glViewport(0, 0, shadowMapSize, shadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The back faces of the casters go into the map, which keeps the lit
    // front faces from shadowing themselves.
    glCullFace(GL_FRONT);
    if (TileBatch::programs().depth != 0) {
        glUseProgram(TileBatch::programs().depth);
        uploadLightView(TileBatch::programs().depth);
    }
    glUseProgram(firstPassProgram);
    uploadLightView(firstPassProgram);

    if (drawShadowCasters) {
        // In the editor the block is put away.
        if (!editor->editing()) token->renderDepth(firstPassProgram);
        bird->model.drawDepth(firstPassProgram);
        shownLevels()->current()->renderDepth(firstPassProgram);
    }

    glDisable(GL_POLYGON_OFFSET_FILL);
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ((biasTranslate * biasScale) * camera->lightProjection) * camera->lightView;
}

void Application::uploadLightView(GLuint program) const {
    const ToonProgramLocations at = toonProgramLocations(program);
    glUniformMatrix4fv(at.perspective, 1, GL_FALSE, glm::value_ptr(camera->lightProjection));
    glUniformMatrix4fv(at.view, 1, GL_FALSE, glm::value_ptr(camera->lightView));
}

void Application::uploadShadowMap(GLuint program, const glm::mat4& shadowTextureMatrix) const {
    const ToonProgramLocations at = toonProgramLocations(program);
    glUniform1i(at.shadowMap, toonShader::shadowTextureUnit);
    glUniformMatrix4fv(at.shadowTextureMatrix, 1, GL_FALSE, glm::value_ptr(shadowTextureMatrix));
}

void Application::drawFrame() {
    // Nothing animates while the frame is drawn, so both passes draw the
    // animated models from one upload of their poses.
    animatedPoses.begin();
    animatedPoses.add(bird->model);
    shownLevels()->current()->addAnimatedModels(animatedPoses);
    animatedPoses.upload();

    const glm::mat4 shadowTextureMatrix = renderShadowPass();

    // Main pass: relies on the shadow pass for the shadow map, the window's
    // framebuffer bound and face culling on, and on F3 for the polygon mode;
    // sets the viewport, masks, culled side, depth test, program and the
    // shadow map's unit, and each draw its own blending.
    // In the design's mode the viewport is fixed: a resized fallback window
    // still shows 1024 x 768.
    choosePicture();
    glViewport(0, 0, picture.width, picture.height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(toonProgram);
    enableFixedFunctionTexturing();
    checkGlError("render1");
    glActiveTexture(GL_TEXTURE0 + toonShader::shadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    checkGlError("render2");
    uploadShadowMap(toonProgram, shadowTextureMatrix);
    glActiveTexture(GL_TEXTURE0);
    checkGlError("render3");

    camera->render();
    if (TileBatch::programs().toon != 0) {
        glUseProgram(TileBatch::programs().toon);
        uploadShadowMap(TileBatch::programs().toon, shadowTextureMatrix);
        camera->uploadUniforms(TileBatch::programs().toon);
        glUseProgram(toonProgram);
    }
    if (economicalMainPass) {
        drawMainPassEconomically();
    } else {
        drawMainPassAsDesigned();
    }
    // The frame ends with GL_BLEND as the F9 toggle last set it.
    setBlending(blending);
    glUseProgram(0);

    // Overlay: relies on the window's framebuffer being bound; sets its own
    // state and leaves the depth test and culling on, blending as F9 says.
    // The editor has its own lines and buttons in place of the display's
    // and the touch buttons while the board is edited.
    GameSession& shown = *shownSession();
    if (editor->editing()) {
        editor->draw(overlayPainter, hudOverlay.text, picture, glfw2::pixelsPerCssPixel(), blending, wireframe);
    } else {
        hudOverlay.draw(shown.hud, picture, blending, wireframe);
        touchButtons.draw(overlayPainter, hudOverlay.text, picture, glfw2::pixelsPerCssPixel(), blending, wireframe);
        editor->draw(overlayPainter, hudOverlay.text, picture, glfw2::pixelsPerCssPixel(), blending, wireframe);
    }
    boardsOverlay.draw(shown.overlays, overlayPainter, hudOverlay.text, picture, blending, wireframe);
    helpOverlay.draw(shown.overlays, overlayPainter, hudOverlay.text, picture, blending, wireframe);
    animatedPoses.end();
}

// Full screen fills the screen whatever the window asked for; the design's
// window, back from it, shows the design's picture again.
void Application::choosePicture() {
    viewGeometry::PictureSize chosen;
    if (pictureFollowsFramebuffer || glfw2::fullScreen()) {
        glfw2::getFramebufferSize(&chosen.width, &chosen.height);
        // A minimised window has no pixels: the last picture stands until
        // it comes back.
        if (chosen.width <= 0 || chosen.height <= 0) return;
    }
    if (chosen == picture) return;
    picture = chosen;
    camera->projection = viewGeometry::mainProjection(picture);
}

void Application::setBlending(bool on) {
    if (on) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
}

// Opaque objects first with blending off: only a texture with see-through
// texels needs it. Then the backdrop, which fills what they left, with its
// own small program; last the see-through tiles, blended over whatever lies
// behind them, as the F9 toggle allows.
void Application::drawMainPassEconomically() {
    glDisable(GL_BLEND);
    if (!editor->editing()) token->render();
    hintArrow.render(toonProgram);
    bird->render();
    shownLevels()->current()->renderOpaque();

    glUseProgram(grass->program);
    camera->uploadUniforms(grass->program);
    grass->renderInView(camera->projection * camera->view);

    glUseProgram(toonProgram);
    setBlending(blending);
    shownLevels()->current()->renderSeeThrough();
    // The F4 toggle acts on whatever texture the frame leaves bound, and the
    // designed order ends on the board's last square; this order ends on
    // the backdrop or a see-through tile, so the binding is put back.
    glBindTexture(GL_TEXTURE_2D, textureTheDesignedPassLeavesBound());
}

GLuint Application::textureTheDesignedPassLeavesBound() const {
    const GLuint boardTexture = shownLevels()->current()->textureLeftBound();
    return boardTexture != 0 ? boardTexture : bird->model.texture;
}

// Every object with the toon program and blending as the toggle says, in
// the order the frame was first drawn in: what the economical pass must
// match pixel for pixel.
void Application::drawMainPassAsDesigned() {
    setBlending(blending);
    if (!editor->editing()) token->render();
    hintArrow.render(toonProgram);
    grass->model.draw(toonProgram);
    bird->render();
    shownLevels()->current()->render();
}

void Application::render() {
    drawFrame();
    // Swap. Window and key events are handled inside the swap, after the frame's
    // last draw, so the key callback sees the state the main pass left.
    glfw2::swapBuffers();
}
