// tumbleford-modelshot DATADIR MODEL TEXTURE OUT.png [options]
//
// A picture of one model on its own, for the docs: the model loaded and
// drawn by the game's own Md2Model with the game's toon shader, framed from
// the front, right and above (or, with --inside, from the centre of a model
// that is seen from inside, like the world sphere), on a neutral ground.
// Whatever its size, the model is scaled to a fixed radius so that the
// light's distance, which the toon bands depend on, is alike for all.
// Drawn at twice the size offscreen and averaged down to smooth the edges.

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "md2/Md2Model.h"
#include "platform/Glfw2.h"
#include "resources/GlContext.h"
#include "resources/ResourceManager.h"
#include "resources/TgaImage.h"
#include "resources/ToonShaderContract.h"

namespace {

constexpr int supersampling = 2;
// Every model is scaled to this bounding radius. The light is far enough
// for its direction to change little over the model, as the game's light
// does over a board, and near enough that every fragment stays within the
// shader's backdrop distance (150), so the toon bands show.
constexpr float framedRadius = 10.0f;
constexpr float lightDistance = 100.0f;
// Farther than the shader's backdrop distance from every fragment: a model
// seen from inside is a painted backdrop and is shown fully lit, as in the game.
constexpr float backdropLightDistance = 1000.0f;
constexpr float outsideFieldOfView = 30.0f;  // degrees, vertical
constexpr float insideFieldOfView = 70.0f;
// The three-quarter view: degrees round to the right of the front (+z) and up.
constexpr float viewAzimuth = 35.0f;
constexpr float viewElevation = 25.0f;
// From inside, looking down: the world sphere paints its horizon 24 degrees
// below its equator, for a camera that looks down on the board. A little
// less than that leaves the horizon below the middle and shows more sky.
constexpr float insideViewPitch = -18.0f;
// Light from the front, left and above.
const glm::vec3 lightDirection = glm::normalize(glm::vec3(-1.0f, 1.5f, 1.0f));
const glm::vec4 backgroundColor(0.62f, 0.64f, 0.66f, 1.0f);
constexpr int maxSide = 4096;  // of the picture, in pixels

struct Options {
    std::string dataDir, model, texture, out;
    int frame = -1;  // -1: the pose the load leaves (frame 0)
    int width = 512, height = 384;
    float angle = 0.0f, turnAngle = 0.0f;  // degrees: the load's turn about x, the owner's turn after it
    glm::vec3 turnAxis{0.0f, 1.0f, 0.0f};
    bool inside = false;
};

int usage() {
    std::fprintf(stderr,
                 "usage: tumbleford-modelshot DATADIR MODEL TEXTURE OUT.png [options]\n"
                 "  MODEL, TEXTURE      paths relative to DATADIR\n"
                 "  --frame F           draw frame F (default: frame 0)\n"
                 "  --size WxH          picture size (default 512x384)\n"
                 "  --angle DEG         turn about x as the game loads the model (default 0)\n"
                 "  --turn DEG:x|y|z    the owner's turn after the load, about the model's axis\n"
                 "  --inside            view from the centre, for models seen from inside\n");
    return 2;
}

bool parseOptions(int argc, char** argv, Options* options) {
    if (argc < 5) return false;
    options->dataDir = argv[1];
    options->model = argv[2];
    options->texture = argv[3];
    options->out = std::filesystem::absolute(argv[4]).string();
    for (int i = 5; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--inside") {
            options->inside = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        char axis = 0;
        char rest = 0;  // anything after the value makes it malformed
        if (option == "--frame") {
            if (std::sscanf(value, "%d%c", &options->frame, &rest) != 1 || options->frame < 0) return false;
        } else if (option == "--size") {
            if (std::sscanf(value, "%dx%d%c", &options->width, &options->height, &rest) != 2) return false;
            if (std::min(options->width, options->height) < 1 || std::max(options->width, options->height) > maxSide)
                return false;
        } else if (option == "--angle") {
            if (std::sscanf(value, "%f%c", &options->angle, &rest) != 1) return false;
        } else if (option == "--turn") {
            if (std::sscanf(value, "%f:%c%c", &options->turnAngle, &axis, &rest) != 2 || !std::strchr("xyz", axis))
                return false;
            options->turnAxis = glm::vec3(axis == 'x', axis == 'y', axis == 'z');
        } else {
            return false;
        }
    }
    return true;
}

bool openContext() {
    glfw2::setHiddenWindows(true);
    // The picture goes to an offscreen framebuffer; the window only carries the context.
    if (!glfw2::init() || !glfw2::openWindow(64, 64, 0, 0, 0, 0, 0, 0, glfw2::WINDOW)) return false;
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) return false;
    prepareGlContext();
    return true;
}

bool makeFramebuffer(int width, int height) {
    GLuint framebuffer = 0;
    GLuint renderbuffers[2] = {0, 0};
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(2, renderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// A shadow map that holds the far plane everywhere: nothing is in shadow.
void bindEmptyShadowMap(GLuint program) {
    GLuint texture = 0;
    const float farDepth = 1.0f;
    glActiveTexture(GL_TEXTURE0 + toonShader::shadowTextureUnit);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, 1, 1, 0, GL_DEPTH_COMPONENT, GL_FLOAT, &farDepth);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(glGetUniformLocation(program, toonShader::shadowMap), toonShader::shadowTextureUnit);
    glUniformMatrix4fv(glGetUniformLocation(program, toonShader::shadowTextureMatrix), 1, GL_FALSE,
                       glm::value_ptr(glm::mat4(1.0f)));
}

struct Bounds {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

// The box round the pose as the draw places it: y negated, then the model matrix.
Bounds drawnBounds(const Md2Model& model) {
    glm::vec3 low(INFINITY), high(-INFINITY);
    for (int i = 0; i < model.header.numVertices; ++i) {
        const float* p = model.vertices[i].position;
        const glm::vec3 position(model.modelMatrix *
                                 glm::vec4(model.scale * p[0], -model.scale * p[1], model.scale * p[2], 1.0f));
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    return {(low + high) * 0.5f, glm::length(high - low) * 0.5f};
}

void setMatrix(GLuint program, const char* name, const glm::mat4& matrix) {
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, glm::value_ptr(matrix));
}

void setCameraAndLight(GLuint program, const Bounds& bounds, bool inside, float aspect) {
    glm::vec3 eye, target, light;
    float fieldOfView;
    if (inside) {
        eye = bounds.centre;
        const float pitch = glm::radians(insideViewPitch);
        target = eye + glm::vec3(0.0f, std::sin(pitch), -std::cos(pitch));
        light = bounds.centre + lightDirection * backdropLightDistance;
        fieldOfView = insideFieldOfView;
    } else {
        const float azimuth = glm::radians(viewAzimuth);
        const float elevation = glm::radians(viewElevation);
        const glm::vec3 toEye(std::sin(azimuth) * std::cos(elevation), std::sin(elevation),
                              std::cos(azimuth) * std::cos(elevation));
        // Far enough that the bounding sphere fits the narrower, vertical field.
        const float distance = bounds.radius / std::sin(glm::radians(outsideFieldOfView) * 0.5f);
        target = bounds.centre;
        eye = target + toEye * distance;
        light = bounds.centre + lightDirection * lightDistance;
        fieldOfView = outsideFieldOfView;
    }
    const float farPlane = glm::length(eye - bounds.centre) + 2.0f * bounds.radius;
    setMatrix(program, toonShader::viewMatrix, glm::lookAt(eye, target, glm::vec3(0.0f, 1.0f, 0.0f)));
    setMatrix(program, toonShader::perspectiveMatrix,
              glm::perspective(glm::radians(fieldOfView), aspect, 0.1f, farPlane));
    glUniform3fv(glGetUniformLocation(program, toonShader::lightPosition), 1, glm::value_ptr(light));
    // The colours the game's camera sets for every frame.
    glUniform4f(glGetUniformLocation(program, toonShader::lightColor), 0.2f, 0.2f, 0.2f, 0.0f);
    glUniform4f(glGetUniformLocation(program, toonShader::ambientColor), 0.1f, 0.1f, 0.1f, 0.0f);
    glUniform4f(glGetUniformLocation(program, toonShader::specularColor), 0.5f, 0.5f, 0.5f, 0.0f);
}

// Reads the supersampled picture back, averages each block down to one
// pixel, and writes the rows top first as PNG wants them.
bool writePicture(const std::string& path, int width, int height) {
    const int readWidth = width * supersampling;
    const int readHeight = height * supersampling;
    std::vector<unsigned char> samples(static_cast<std::size_t>(readWidth) * readHeight * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, readWidth, readHeight, GL_RGB, GL_UNSIGNED_BYTE, samples.data());
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int sy = 0; sy < supersampling; ++sy) {
                    const std::size_t row = static_cast<std::size_t>(y * supersampling + sy) * readWidth;
                    for (int sx = 0; sx < supersampling; ++sx) sum += samples[(row + x * supersampling + sx) * 3 + c];
                }
                const int outRow = height - 1 - y;
                pixels[(static_cast<std::size_t>(outRow) * width + x) * 3 + c] =
                    static_cast<unsigned char>(sum / (supersampling * supersampling));
            }
        }
    }
    stbi_write_png_compression_level = 9;
    return stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3) != 0;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "tumbleford-modelshot: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, &options)) return usage();
    std::error_code error;
    std::filesystem::current_path(options.dataDir, error);
    if (error) return fail("cannot enter " + options.dataDir + ": " + error.message());
    // The game's texture load stays silent about a missing file; a picture
    // of an untextured model would be no use.
    std::string reason;
    if (readTgaFile(options.texture, &reason).empty()) return fail("cannot read " + options.texture + ": " + reason);
    if (!openContext()) return fail("cannot open a hidden window with an OpenGL context");

    const int renderWidth = options.width * supersampling;
    const int renderHeight = options.height * supersampling;
    if (!makeFramebuffer(renderWidth, renderHeight)) return fail("cannot make the offscreen framebuffer");
    const GLuint program = ResourceManager::instance().program("toon_shader");
    Md2Model model;
    if (model.load(options.model.c_str(), options.texture.c_str(), glm::vec3(1.0f, 0.0f, 0.0f), options.angle,
                   glm::vec3(0.0f), 1.0f) != 0)
        return fail("cannot load " + options.model);
    if (options.turnAngle != 0.0f) model.rotate(options.turnAngle, options.turnAxis);
    if (options.frame >= model.header.numFrames)
        return fail("no frame " + std::to_string(options.frame) + ": " + options.model + " has " +
                    std::to_string(model.header.numFrames));
    if (options.frame >= 0) model.decodeFrame(options.frame);

    Bounds bounds = drawnBounds(model);
    if (!(bounds.radius > 0.0f)) return fail(options.model + " has no extent to frame");
    // The model matrix only turns, so the bounds grow with the scale.
    model.scale = framedRadius / bounds.radius;
    bounds.centre *= model.scale;
    bounds.radius = framedRadius;

    glViewport(0, 0, renderWidth, renderHeight);
    glClearColor(backgroundColor.r, backgroundColor.g, backgroundColor.b, backgroundColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The game's state: back faces culled, so a wrongly wound face shows as a hole.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    bindEmptyShadowMap(program);
    setCameraAndLight(program, bounds, options.inside, static_cast<float>(options.width) / options.height);
    model.draw(program);
    glUseProgram(0);

    const GLenum glError = glGetError();
    if (glError != GL_NO_ERROR) return fail("OpenGL error " + std::to_string(glError) + " while drawing");
    if (!writePicture(options.out, options.width, options.height)) return fail("cannot write " + options.out);
    model.release();
    glfw2::terminate();
    return 0;
}
