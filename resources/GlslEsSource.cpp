#include "resources/GlslEsSource.h"

const char* const glslEsHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp sampler2D;\n";

namespace {

// GLSL allows only blank space and comments before the version line; the
// game's shaders put nothing there, so blank space is all that is skipped.
std::size_t versionLineStart(std::string_view source) {
    const std::size_t start = source.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return std::string_view::npos;
    return source.compare(start, 8, "#version") == 0 ? start : std::string_view::npos;
}

}  // namespace

std::string toGlslEs(std::string_view source) {
    std::string result(glslEsHeader);
    const std::size_t start = versionLineStart(source);
    if (start == std::string_view::npos) {
        result.append(source);
        return result;
    }
    const std::size_t end = source.find('\n', start);
    if (end != std::string_view::npos) result.append(source.substr(end + 1));
    return result;
}
