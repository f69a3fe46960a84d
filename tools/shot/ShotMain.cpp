// tumbleford-shot [--no-hud] DATADIR OUT.png [LEVEL [MOVES]]
//
// Takes a picture of the game as a player would see it: the real
// Application in a hidden window, level LEVEL entered with the token on its
// start, MOVES played (L R U D, each roll completed, goals and restarts
// applied as in the game), the camera's glide finished, then one frame
// written as a 1024 x 768 PNG (or a JPEG, when OUT ends in .jpg, for
// pictures in documents), with the heads-up display unless --no-hud. The
// scene is advanced in fixed steps and no kept progress is read, so two runs
// with the same arguments give the same picture.

#include <GL/glew.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "app/Application.h"
#include "app/GameSession.h"
#include "board/LevelList.h"
#include "board/Token.h"
#include "platform/Glfw2.h"
#include "scene/Camera.h"

namespace {

constexpr double frameStep = 1.0 / 60.0;
// Long enough for any roll and glide; a guard against a scene that never settles.
constexpr int maxSettleFrames = 600;

int usage() {
    std::fprintf(stderr, "usage: tumbleford-shot [--no-hud] DATADIR OUT.png|OUT.jpg [LEVEL [MOVES]]\n"
                         "  LEVEL  index in levels/levels.data, from 0 (default 0)\n"
                         "  MOVES  rolls to play first, letters L R U D\n");
    return 2;
}

bool parseLevelIndex(const char* text, int* index) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 100000) return false;
    *index = static_cast<int>(value);
    return true;
}

bool validMoves(const std::string& moves) {
    return moves.find_first_not_of("LRUD") == std::string::npos;
}

// The camera looks for the block's cell only while it is still: a jump to the
// next level's start during the glide of the last roll is glided after
// that glide ends.
bool cameraCaughtUp(const Application& application) {
    const Camera& camera = *application.camera;
    const CubeCell& cell = application.token->cubeA;
    return !camera.gliding && camera.followedX == cell.x && camera.followedZ == cell.z;
}

// Plays frames until the roll and the camera's glides are over. The camera
// notices a move only in its next update, so there is always one frame.
void settle(Application& application) {
    int frame = 0;
    do {
        application.advance(frameStep);
    } while ((application.token->rolling || !cameraCaughtUp(application)) && ++frame < maxSettleFrames);
}

// The letter is one of L R U D: the command line was checked.
void play(Application& application, char move) {
    application.token->move(*directionFromLetter(move));
    settle(application);
}

bool writePicture(const std::string& path) {
    const int width = Application::windowWidth;
    const int height = Application::windowHeight;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom, the files' at the top.
    stbi_flip_vertically_on_write(1);
    constexpr int jpegQuality = 90;
    const bool jpeg = path.size() >= 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    if (jpeg) return stbi_write_jpg(path.c_str(), width, height, 3, pixels.data(), jpegQuality) != 0;
    return stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool withHud = !(argc > 1 && std::string(argv[1]) == "--no-hud");
    if (!withHud) {
        --argc;
        ++argv;
    }
    if (argc < 3 || argc > 5) return usage();
    int levelIndex = 0;
    if (argc >= 4 && !parseLevelIndex(argv[3], &levelIndex)) return usage();
    const std::string moves = argc == 5 ? argv[4] : "";
    if (!validMoves(moves)) {
        std::fprintf(stderr, "tumbleford-shot: moves must be letters L R U D, got \"%s\"\n", moves.c_str());
        return 2;
    }
    const std::string outPath = std::filesystem::absolute(argv[2]).string();
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "tumbleford-shot: cannot enter %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }

    glfw2::setHiddenWindows(true);
    Application* application = new Application();
    application->init();
    LevelList* levels = application->levels;
    if (levelIndex >= static_cast<int>(levels->levels.size())) {
        std::fprintf(stderr, "tumbleford-shot: level %d does not exist; the list has %zu\n", levelIndex,
                     levels->levels.size());
        delete application;
        return 1;
    }
    application->token->enterBoard(static_cast<std::size_t>(levelIndex));
    application->session->hud.visible = withHud;
    settle(*application);
    for (char move : moves) play(*application, move);

    application->drawFrame();
    const bool written = writePicture(outPath);
    delete application;
    if (!written) {
        std::fprintf(stderr, "tumbleford-shot: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}
