// The tumbleford-md2 tool, run as a user runs it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "md2/Md2Model.h"
#include "tests/md2-fixtures/Md2Fixture.h"
#include "tests/support/TempDir.h"

namespace {

// Built from the build directory, so these tests need the tool built beside them.
const std::string tool = std::string(TUMBLEFORD_BIN_DIR) + "/tumbleford-md2";

// status is the tool's exit code, or −1 when it did not exit normally; out and err are its
// complete stdout and stderr.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool through the shell with both streams sent to files in dir, then reads them back, so
// the output is the same text a user at a terminal would see.
ToolRun runTool(const TempDir& dir, const std::string& arguments) {
    const std::string out = dir.file("tool.out");
    const std::string err = dir.file("tool.err");
    // std::system returns a wait status, which WIFEXITED and WEXITSTATUS decode.
    const int raw = std::system((tool + " " + arguments + " >" + out + " 2>" + err).c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFileBytes(out), readFileBytes(err)};
}

class Md2Inspector : public testing::Test {
protected:
    void SetUp() override {
        // Skips the test, not fails it, when the tool is missing.
        if (!std::ifstream(tool)) GTEST_SKIP() << tool << " is not built";
    }
    TempDir dir;
};

TEST_F(Md2Inspector, TextIsTheHeaderDump) {
    const std::string model = dir.write("square.md2", md2SquareFixture().bytes());
    const std::string refused = dir.write("refused.md2", "IDP3");
    Md2Model loaded;
    // The loader's own dump of the same file is the reference the text output must match byte for
    // byte.
    ASSERT_EQ(loaded.loadModelData(model.c_str(), Md2HeaderDump::write), 0);
    loaded.release();
    const std::string dump = readFileBytes(dir.file("square.log"));
    ASSERT_FALSE(dump.empty());

    // The refused file sits between two good ones: the run exits 1, yet both good files are
    // printed, their dumps separated by a blank line, and only the refused one is named on stderr.
    const ToolRun run = runTool(dir, model + " " + refused + " " + model);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, dump + "\n" + dump);
    EXPECT_EQ(run.err, refused + ": does not start with IDP2\n");
}

// The offsets follow from the square: a 68-byte header, 4 texture coordinates × 4 bytes to 84, 2
// triangles × 12 bytes to 108, 2 frames × 56 bytes (40 plus 4 vertices × 4) to 220.
TEST_F(Md2Inspector, JsonHeaderFramesAndPose) {
    Md2Fixture fixture = md2SquareFixture();
    fixture.frames[0].scale[0] = 0.5f;
    fixture.frames[0].translate[0] = -10.0f;
    fixture.frames[0].vertices[1].x = 255;
    fixture.frames[1].name = std::string("a\"b\\c\nd\x01\xff", 9);
    const std::string model = dir.write("square.md2", fixture.bytes());

    const ToolRun run = runTool(dir, "--json " + model);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // pose0 is frame 0 decoded, with the normal index as the fourth value; vertex 1's x of 255
    // gives 255 × 0.5 − 10 = 117.5.
    const std::string expected =
        "{\n"
        "  \"magic\": \"IDP2\",\n"
        "  \"version\": 8,\n"
        "  \"skinWidth\": 128,\n"
        "  \"skinHeight\": 128,\n"
        "  \"frameSize\": 56,\n"
        "  \"numSkins\": 0,\n"
        "  \"numVertices\": 4,\n"
        "  \"numTexCoords\": 4,\n"
        "  \"numTriangles\": 2,\n"
        "  \"numGlCommands\": 0,\n"
        "  \"numFrames\": 2,\n"
        "  \"offsetSkins\": 68,\n"
        "  \"offsetTexCoord\": 68,\n"
        "  \"offsetTriangles\": 84,\n"
        "  \"offsetFrames\": 108,\n"
        "  \"offsetGlCommands\": 220,\n"
        "  \"offsetEnd\": 220,\n"
        "  \"frames\": [\n"
        "    {\"name\": \"stand01\", \"scale\": [0.5, 1, 1], \"translate\": [-10, 0, 0]},\n"
        "    {\"name\": \"a\\\"b\\\\c\\u000ad\\u0001\\u00ff\", \"scale\": [1, 1, 1], \"translate\": [1, 0, 0]}\n"
        "  ],\n"
        "  \"pose0\": [\n"
        "    [-10, 0, 0, 0],\n"
        "    [117.5, 0, 0, 5],\n"
        "    [-9.5, 1, 0, 10],\n"
        "    [-10, 1, 0, 161]\n"
        "  ]\n"
        "}\n";
    EXPECT_EQ(run.out, expected);
}

// Exit status 0 means success, 1 a file that cannot be read, 2 a command line the tool refuses.
TEST_F(Md2Inspector, ExitStatus) {
    const std::string model = dir.write("square.md2", md2SquareFixture().bytes());
    // Cut at 150 bytes, inside the frames that run from 108 to 220.
    const std::string cut = dir.write("cut.md2", md2SquareFixture().bytes().substr(0, 150));
    struct Case {
        std::string arguments;
        int status;
        const char* errorStart;
    };
    const Case cases[] = {
        {model, 0, ""},
        {"--json " + cut, 1, "frames reach past the end of the file"},
        {"--json " + dir.file("missing.md2"), 1, "cannot be opened"},
        {"", 2, "usage:"},
        {"--json " + model + " " + model, 2, "usage:"},
        {"--frobnicate " + model, 2, "tumbleford-md2: unknown option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = runTool(dir, c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.errorStart), std::string::npos) << run.err;
        // A failing run writes nothing to stdout.
        if (c.status != 0) {
            EXPECT_EQ(run.out, "");
        }
    }
}

}  // namespace
