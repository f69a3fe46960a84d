// tumbleford-shot [--no-hud] [--hint] [--overlay help|boards|editor] [--no-shadow | --depth-map] [--size WxH]
//                 DATADIR OUT.png [LEVEL [MOVES]]
//
// Takes a picture of the game as a player would see it: the real
// Application in a hidden window, level LEVEL entered with the token on its
// start, MOVES played (L R U D, each roll completed, goals and restarts
// applied as in the game), the camera's glide finished, then one frame
// written as a 1024 x 768 PNG unless --size (or a JPEG, when OUT ends in
// .jpg, for pictures in documents), with the heads-up display unless
// --no-hud, and with a hint asked for after MOVES under --hint. The scene
// is advanced in fixed steps and no kept progress is read, so two runs
// with the same arguments give the same picture.
//
// Two views for whoever tunes the picture: --no-shadow draws the frame with
// no shadow caster in the light's depth map, so nothing is in shadow;
// --depth-map writes that map itself, as the frame's shadow pass left it,
// instead of the frame.
//
// --overlay help or --overlay boards opens that overlay over the board, as
// its key does in the game, for the pictures of it in documents; --overlay
// editor opens the editor on the board, as E does.
//
// --size WxH draws the picture at that size, as the game draws into a
// window of that size opened with --window WxH: the picture follows the
// framebuffer of a hidden window that size.

#include <GL/glew.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/EditorSession.h"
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
    std::fprintf(
        stderr,
        "usage: tumbleford-shot [--no-hud] [--hint] [--overlay help|boards|editor] [--no-shadow | --depth-map] "
        "[--size WxH] DATADIR OUT.png|OUT.jpg [LEVEL [MOVES]]\n"
        "  LEVEL        index in levels/levels.data, from 0 (default 0)\n"
        "  MOVES        rolls to play first, letters L R U D\n"
        "  --no-hud     without the display\n"
        "  --hint       a hint asked for after MOVES: its arrow and line\n"
        "  --no-shadow  nothing drawn into the light's depth map: no shadows\n"
        "  --depth-map  the light's depth map instead of the frame (1024 x 1024):\n"
        "               nearer to the light is darker, white where nothing was drawn\n"
        "  --overlay O  the help (help), the board list (boards) or the editor (editor)\n"
        "               open over the board\n"
        "  --size WxH   the picture at W x H, as in a game window of that size\n"
        "               (default: the design's 1024 x 768)\n");
    return 2;
}

struct Options {
    bool withHud = true;
    bool hint = false;
    bool withShadows = true;
    bool depthMap = false;
    std::string overlay;
    WindowRequest window;
};

// Takes the leading options off argc and argv; false on an unknown one, and
// on both views at once: a map with no caster drawn in it is blank.
bool parseOptions(int& argc, char**& argv, Options* options) {
    while (argc > 1 && std::strncmp(argv[1], "--", 2) == 0) {
        const std::string option = argv[1];
        if (option == "--no-hud") {
            options->withHud = false;
        } else if (option == "--hint") {
            options->hint = true;
        } else if (option == "--no-shadow") {
            options->withShadows = false;
        } else if (option == "--depth-map") {
            options->depthMap = true;
        } else if (option == "--overlay" && argc > 2 &&
                   (std::strcmp(argv[2], "help") == 0 || std::strcmp(argv[2], "boards") == 0 ||
                    std::strcmp(argv[2], "editor") == 0)) {
            options->overlay = argv[2];
            --argc;
            ++argv;
        } else if (option == "--size" && argc > 2 && parseWindowSize(argv[2], &options->window)) {
            options->window.mode = WindowRequest::Mode::Sized;
            --argc;
            ++argv;
        } else {
            return false;
        }
        --argc;
        ++argv;
    }
    return options->withShadows || !options->depthMap;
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

// Rows bottom first, as OpenGL gives them; channels 1 (grey) or 3 (RGB).
bool writeImage(const std::string& path, int width, int height, int channels, const unsigned char* pixels) {
    stbi_flip_vertically_on_write(1);
    constexpr int jpegQuality = 90;
    const bool jpeg = path.size() >= 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    if (jpeg) return stbi_write_jpg(path.c_str(), width, height, channels, pixels, jpegQuality) != 0;
    return stbi_write_png(path.c_str(), width, height, channels, pixels, width * channels) != 0;
}

bool writePicture(const Application& application, const std::string& path) {
    const int width = application.picture.width;
    const int height = application.picture.height;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return writeImage(path, width, height, 3, pixels.data());
}

// Stored depths crowd near 1 under the light's perspective, so each is
// turned back into its distance from the light, and the distances of what
// was drawn are spread over the greys. Cleared texels (depth 1) are white.
bool writeDepthMap(const Application& application, const std::string& path) {
    const int size = Application::shadowMapSize;
    std::vector<float> depths(static_cast<std::size_t>(size) * size);
    glBindFramebuffer(GL_FRAMEBUFFER, application.shadowFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size, size, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // A perspective projection maps distance d along the view to the
    // normalised depth n = -P[2][2] + P[3][2] / d.
    const glm::mat4& projection = application.camera->lightProjection;
    const auto distance = [&](float depth) { return projection[3][2] / (2.0f * depth - 1.0f + projection[2][2]); };
    float nearest = 0.0f;
    float farthest = 0.0f;
    bool anyDrawn = false;
    for (float depth : depths) {
        if (depth >= 1.0f) continue;
        const float d = distance(depth);
        nearest = anyDrawn ? std::min(nearest, d) : d;
        farthest = anyDrawn ? std::max(farthest, d) : d;
        anyDrawn = true;
    }
    // The farthest caster is a light grey, apart from the white of nothing.
    constexpr float farthestGrey = 200.0f;
    const float span = std::max(farthest - nearest, 1e-6f);
    std::vector<unsigned char> greys(depths.size());
    std::transform(depths.begin(), depths.end(), greys.begin(), [&](float depth) {
        if (depth >= 1.0f) return static_cast<unsigned char>(255);
        return static_cast<unsigned char>(farthestGrey * (distance(depth) - nearest) / span + 0.5f);
    });
    return writeImage(path, size, size, 1, greys.data());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, &options)) return usage();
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
    application->window = options.window;
    application->init();
    LevelList* levels = application->levels;
    if (levelIndex >= static_cast<int>(levels->levels.size())) {
        std::fprintf(stderr, "tumbleford-shot: level %d does not exist; the list has %zu\n", levelIndex,
                     levels->levels.size());
        delete application;
        return 1;
    }
    application->token->enterBoard(static_cast<std::size_t>(levelIndex));
    application->session->hud.visible = options.withHud;
    application->drawShadowCasters = options.withShadows;
    settle(*application);
    for (char move : moves) play(*application, move);
    if (options.hint) {
        application->session->showHint();
        // The arrow is placed in the frame's update, as in the game.
        application->advance(frameStep);
    }
    if (options.overlay == "help") application->session->openHelp();
    if (options.overlay == "boards") application->session->openBoards();
    if (options.overlay == "editor") {
        application->editor->openOnCurrentBoard();
        // The view glides to the editor's centre, the block's cell: none.
        settle(*application);
    }

    application->drawFrame();
    const bool written = options.depthMap ? writeDepthMap(*application, outPath) : writePicture(*application, outPath);
    delete application;
    if (!written) {
        std::fprintf(stderr, "tumbleford-shot: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}
