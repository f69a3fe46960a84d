/*
 * Checks that toGlslEs swaps a leading desktop version line for glslEsHeader and keeps the rest of
 * the text. The version line may come after blank lines and may end in "\r\n". A source with no
 * version line at its start keeps all of its text after the header. Other tests check the header
 * itself and run every file in the source tree's data/shader folder through the rewrite.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "resources/GlslEsSource.h"

namespace {

struct RewriteCase {
    const char* what;
    std::string source;
    std::string body;  // what must follow the header
};

TEST(GlslEsSource, VersionLineGivesWayToTheHeader) {
    const RewriteCase cases[] = {
        {"the game's version line", "#version 130\nin vec4 vertex;\n", "in vec4 vertex;\n"},
        {"a line end of a Windows editor", "#version 130\r\nin vec4 vertex;\r\n", "in vec4 vertex;\r\n"},
        {"blank lines before the version", "\n \n#version 130\nvoid main() {\n}\n", "void main() {\n}\n"},
        {"another desktop version", "#version 330 core\nvoid main() {}\n", "void main() {}\n"},
        {"a version line and nothing else", "#version 130", ""},
        {"no version line", "void main() {}\n", "void main() {}\n"},
        {"a version directive later on only", "in vec4 v;\n#version 130\n", "in vec4 v;\n#version 130\n"},
        {"an empty source", "", ""},
    };
    for (const RewriteCase& c : cases) {
        // For example, "#version 130\nin vec4 vertex;\n" must come out as the header followed by
        // "in vec4 vertex;\n". A version directive that comes after other text stays where it is.
        EXPECT_EQ(toGlslEs(c.source), std::string(glslEsHeader) + c.body) << c.what;
    }
}

TEST(GlslEsSource, HeaderIsTheEsVersionWithHighFloatAndSamplerPrecision) {
    std::istringstream header(glslEsHeader);
    std::string line;
    std::getline(header, line);
    EXPECT_EQ(line, "#version 300 es");
    std::string rest((std::istreambuf_iterator<char>(header)), std::istreambuf_iterator<char>());
    EXPECT_NE(rest.find("precision highp float;"), std::string::npos);
    EXPECT_NE(rest.find("precision highp sampler2D;"), std::string::npos);
    // The header's first line is its only version line, so the rewritten text has one version
    // line.
    EXPECT_EQ(rest.find("#version"), std::string::npos);
}

// Every shipped shader comes out with the ES version as its one and only
// version line, first, and its own text after the header intact.
TEST(GlslEsSource, EveryShippedShaderGetsOneEsVersionLine) {
    int shaders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TUMBLEFORD_SOURCE_DIR) + "/data/shader")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string rewritten = toGlslEs(source);
        // ASSERT ends the test at the first file that does not start this way, because the
        // comparison below takes that file's first line to be its version line.
        ASSERT_EQ(source.rfind("#version 130\n", 0), 0u) << entry.path();
        EXPECT_EQ(rewritten.rfind("#version 300 es\n", 0), 0u) << entry.path();
        EXPECT_EQ(rewritten.find("#version", 1), std::string::npos) << entry.path();
        EXPECT_EQ(rewritten.substr(std::string(glslEsHeader).size()), source.substr(source.find('\n') + 1))
            << entry.path();
        ++shaders;
    }
    // This floor makes the test fail when the folder holds fewer than seven files.
    EXPECT_GE(shaders, 7);
}

}  // namespace
