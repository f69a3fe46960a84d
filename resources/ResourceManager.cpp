#include "resources/ResourceManager.h"

#include <utility>
#include <vector>

#include "board/LevelList.h"
#include "resources/Console.h"
#include "resources/GlContext.h"
#include "resources/ShaderFile.h"
#include "resources/TgaImage.h"
#include "resources/WholeFile.h"

namespace {

// The whole file, or an empty string when it cannot be read: the driver
// then reports the empty shader itself.
std::string readShaderSource(const std::string& path) {
    WholeFile file = readWholeFile(path, maxShaderFileBytes);
    reportRefusedFile(path, file);
    return std::move(file.bytes);
}

// An info log up to its first NUL; an empty log gives an empty string.
template <typename GetLength, typename GetLog>
std::string infoLog(GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    if (length <= 0) return {};
    std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
    getLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

GLuint compileShader(GLenum kind, const std::string& path, const char* label) {
    const std::string source = shaderSourceForContext(readShaderSource(path));
    const GLchar* text = source.c_str();
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint status = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status != 0 && glIsShader(shader)) {
        printMessage(std::string(label) + " loaded and compiled successfully.");
    } else {
        printMessage(std::string(label) + " compile error:\n\n" + infoLog(shader, glGetShaderiv, glGetShaderInfoLog));
    }
    return shader;
}

}  // namespace

ResourceManager& ResourceManager::instance() {
    static ResourceManager* manager = new ResourceManager();
    return *manager;
}

GLuint ResourceManager::program(const std::string& name) {
    auto cached = programCache.find(name);
    if (cached != programCache.end()) return cached->second;
    GLuint id = loadProgram(name);
    programCache.emplace(name, id);
    return id;
}

GLuint ResourceManager::loadProgram(const std::string& name) {
    const std::string base = "shader/" + name;
    GLuint vertexShader = compileShader(GL_VERTEX_SHADER, base + ".vert", "Vertex-shader");
    GLuint fragmentShader = compileShader(GL_FRAGMENT_SHADER, base + ".frag", "Fragment-shader");

    // A shader that failed to compile is still attached and the program still
    // linked: the link report then tells the whole story.
    GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    GLint status = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status != 0 && glIsProgram(program)) {
        printMessage("Shader-program linked successfully.\n");
    } else {
        printMessage("Shader-program link error:\n\n" + infoLog(program, glGetProgramiv, glGetProgramInfoLog));
    }
    return program;
}

GLuint ResourceManager::texture(const std::string& path) {
    auto cached = textureCache.find(path);
    if (cached != textureCache.end()) return cached->second;

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A file that is missing or not a sound TGA leaves a texture without an
    // image, silently, as a failed load always has; only a file refused
    // outright (a FIFO, a device, one far too large) is named.
    const WholeFile file = readWholeFile(path, maxTgaFileBytes);
    reportRefusedFile(path, file);
    const TgaImage image = file.outcome == WholeFile::Outcome::Read
                               ? decodeTga(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size())
                               : TgaImage{};
    if (!image.empty()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
        if (image.hasSeeThroughTexels()) seeThroughTextures.insert(texture);
    }
    textureCache.emplace(path, texture);

    // Repeat matters: models pass negated t coordinates and rely on the wrap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

bool ResourceManager::isSeeThrough(GLuint texture) const {
    return seeThroughTextures.count(texture) != 0;
}

Level* ResourceManager::level(const std::string& path) {
    auto cached = levelCache.find(path);
    if (cached != levelCache.end()) return cached->second;
    Level* level = loadLevelFile(path);
    levelCache.emplace(path, level);
    return level;
}
