/*
 * Builds a shader program from two source files without printing anything. Each source is read
 * within maxShaderFileBytes, the vertex source may be edited once, and each is rewritten for the
 * context by shaderSourceForContext and compiled. The two are then linked with the given attribute
 * locations, and "fragColor" is bound to colour 0. Any failure frees the GL objects made so far,
 * returns 0 and sets a one-line reason.
 */
#include "resources/QuietProgram.h"

#include <cstring>

#include "resources/GlContext.h"
#include "resources/ShaderFile.h"
#include "resources/WholeFile.h"

namespace {

constexpr GLuint fragColorOutput = 0;

// The first line of a driver's log with text on it: enough to say why in one console line.
template <typename GetValue, typename GetLog>
std::string firstLogLine(GLuint object, GetValue getValue, GetLog getLog) {
    GLint length = 0;
    getValue(object, GL_INFO_LOG_LENGTH, &length);
    if (length <= 0) return "no log";
    std::string log(static_cast<std::size_t>(length), '\0');
    getLog(object, length, nullptr, log.data());
    // The driver's length counts the terminating NUL and it may write less than it reported;
    // cutting at the first NUL drops both.
    log.resize(std::strlen(log.c_str()));
    std::size_t start = 0;
    while (start < log.size()) {
        std::size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        std::string line = log.substr(start, end - start);
        // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the line
        // is emptied and skipped. Only trailing blanks go: "  ERROR: x\r" yields "  ERROR: x".
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty()) return line;
        start = end + 1;
    }
    // Reached when the log holds only blank lines.
    return "no log";
}

// The compiled shader, or 0 with *reason set.
GLuint compileShader(GLenum kind, const std::string& path, std::string* reason, const ShaderEdit& edit = {}) {
    WholeFile source = readWholeFile(path, maxShaderFileBytes);
    if (source.outcome != WholeFile::Outcome::Read) {
        *reason = "cannot read " + path + (source.reason.empty() ? "" : ": " + source.reason);
        return 0;
    }
    if (!edit.from.empty()) {
        // Only the first occurrence is replaced. A missing `from` fails the build rather than
        // compiling the unedited source.
        const std::size_t at = source.bytes.find(edit.from);
        if (at == std::string::npos) {
            *reason = path + " has no \"" + edit.from + "\"";
            return 0;
        }
        source.bytes.replace(at, edit.from.size(), edit.to);
    }
    // The edit is applied first, so `from` must match the text as written in the file, not the
    // GLSL ES rewrite.
    const std::string forContext = shaderSourceForContext(source.bytes);
    const GLchar* text = forContext.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        *reason = path + " does not compile: " + firstLogLine(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint buildQuietProgram(const std::string& vertexPath, const std::string& fragmentPath,
                         const std::vector<AttributeBinding>& attributes, std::string* reason,
                         const ShaderEdit& vertexEdit) {
    const GLuint vertexShader = compileShader(GL_VERTEX_SHADER, vertexPath, reason, vertexEdit);
    if (vertexShader == 0) return 0;
    // The fragment shader never takes an edit.
    const GLuint fragmentShader = compileShader(GL_FRAGMENT_SHADER, fragmentPath, reason);
    if (fragmentShader == 0) {
        // Without this the compiled vertex shader would be left behind on this failure.
        glDeleteShader(vertexShader);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    // Attribute and output bindings take effect only at link, so they must come before
    // glLinkProgram.
    for (const AttributeBinding& attribute : attributes)
        glBindAttribLocation(program, attribute.location, attribute.name);
    bindFragmentOutput(program, fragColorOutput, "fragColor");
    glLinkProgram(program);
    // Flagged for deletion: they go with the program.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        *reason = vertexPath + " and " + fragmentPath +
                  " do not link: " + firstLogLine(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        program = 0;
    }
    return program;
}
