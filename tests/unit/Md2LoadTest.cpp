/*
 * Checks how Md2Model loads MD2 files: checkMd2File names the first fault in a file's bytes;
 * loadModelData and loadSharedModelData return 1 on refusal and 0 on success, and decode frame 0
 * into the pose; release empties the model. Shared loads of one path reuse the file bytes and
 * tables, while each model owns its own pose. With Md2HeaderDump::write a successful load also
 * writes a text dump of the header beside the model, with ".md2" replaced by ".log"; the later
 * tests cover when that dump is written, skipped or left alone, and compare decoded frames with
 * real files read by hand.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "md2/Md2File.h"
#include "md2/Md2Model.h"
#include "md2/Md2Normals.h"
#include "tests/md2-fixtures/Md2Fixture.h"
#include "tests/support/TempDir.h"

namespace {

// Everything a refused load must leave alone (fileData aside: a file that
// opens replaces it).
struct ModelState {
    // Copied by value, so a later change to the model's header shows up in operator==.
    Md2Header header;
    // The table pointers are kept only as addresses: equal addresses mean no table was replaced or
    // freed.
    const void* texCoords;
    const void* triangles;
    const void* frames;
    const void* vertices;
    // Positions and normals of every vertex, flattened six floats per vertex.
    std::vector<float> pose;

    explicit ModelState(const Md2Model& model)
        : header(model.header),
          texCoords(model.texCoords),
          triangles(model.triangles),
          frames(model.frames),
          vertices(model.vertices) {
        // A model with no pose contributes an empty list rather than reading through a null
        // pointer.
        for (std::int32_t j = 0; model.vertices != nullptr && j < model.header.numVertices; ++j) {
            const Md2Vertex& v = model.vertices[j];
            pose.insert(pose.end(), v.position, v.position + 3);
            pose.insert(pose.end(), v.normal, v.normal + 3);
        }
    }

    bool operator==(const ModelState& other) const {
        // The header is compared byte for byte; the tables by address; the pose by value.
        return std::memcmp(&header, &other.header, sizeof header) == 0 && texCoords == other.texCoords &&
               triangles == other.triangles && frames == other.frames && vertices == other.vertices &&
               pose == other.pose;
    }
};

// A zeroed header and null tables: the state of a fresh model, and of one after release.
bool isEmpty(const Md2Model& model) {
    const Md2Header zero{};
    return std::memcmp(&model.header, &zero, sizeof zero) == 0 && model.texCoords == nullptr &&
           model.triangles == nullptr && model.frames == nullptr && model.vertices == nullptr;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A trailing newline ends the last line and adds no empty line after it.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Md2Load, RefusedFilesLeaveTheModelAsItWas) {
    const std::string good = md2SquareFixture().bytes();
    // The good file's own offsets find the bytes each case overwrites.
    const Md2Header h = readMd2Header(reinterpret_cast<const std::uint8_t*>(good.data()));
    const std::size_t firstTriangle = static_cast<std::size_t>(h.offsetTriangles);
    // Skips the frame's scale, translate and name to reach its first packed vertex, four bytes
    // each.
    const std::size_t firstFrameVertices = static_cast<std::size_t>(h.offsetFrames) + md2FrameHeaderSize;

    struct Case {
        const char* what;
        std::string bytes;  // empty with writeFile false: no file at all
        bool writeFile;
        Md2Fault fault;  // what the reader says, for files that exist
    };
    // Triangles are three 16-bit vertex indices and then three 16-bit texture indices, so +2 and
    // +4 reach vertex indices and +10 the third texture index; firstFrameVertices + 4 × 3 + 3 is
    // vertex 3's normal byte, and 162 is one past the last table entry.
    const Case cases[] = {
        {"missing file", "", false, Md2Fault::none},
        {"empty file", "", true, Md2Fault::headerTooShort},
        {"wrong magic", withByte(good, 3, '3'), true, Md2Fault::wrongMagic},
        {"header cut at 67 bytes", good.substr(0, 67), true, Md2Fault::headerTooShort},
        {"negative triangle count", withInt32(good, offsetof(Md2Header, numTriangles), -1), true,
         Md2Fault::negativeCount},
        {"negative vertex count", withInt32(good, offsetof(Md2Header, numVertices), -4), true, Md2Fault::negativeCount},
        {"skin width 0 with texture coordinates", withInt32(good, offsetof(Md2Header, skinWidth), 0), true,
         Md2Fault::zeroSkinSize},
        {"texture coordinates past the end", withInt32(good, offsetof(Md2Header, offsetTexCoord), int(good.size()) - 2),
         true, Md2Fault::texCoordsPastEnd},
        {"texture coordinate table wraps 32 bits",
         withInt32(withInt32(good, offsetof(Md2Header, offsetTexCoord), 0x7ffffff0), offsetof(Md2Header, numTexCoords),
                   0x10000000),
         true, Md2Fault::texCoordsPastEnd},
        {"negative triangle offset", withInt32(good, offsetof(Md2Header, offsetTriangles), -12), true,
         Md2Fault::trianglesPastEnd},
        {"more triangles than the file holds", withInt32(good, offsetof(Md2Header, numTriangles), 1000), true,
         Md2Fault::trianglesPastEnd},
        {"last frame cut by one byte", good.substr(0, good.size() - 1), true, Md2Fault::framesPastEnd},
        {"frame table size passes 64 bits",
         withInt32(withInt32(good, offsetof(Md2Header, numVertices), 0x7fffffff), offsetof(Md2Header, numFrames),
                   0x7fffffff),
         true, Md2Fault::framesPastEnd},
        {"vertex index equal to the vertex count", withInt16(good, firstTriangle + 2, 4), true,
         Md2Fault::vertexIndexOutside},
        {"negative vertex index", withInt16(good, firstTriangle + 4, -1), true, Md2Fault::vertexIndexOutside},
        {"texture coordinate index equal to their count", withInt16(good, firstTriangle + 10, 4), true,
         Md2Fault::texCoordIndexOutside},
        {"normal index 162", withByte(good, firstFrameVertices + 4 * 3 + 3, 162), true, Md2Fault::normalIndexOutside},
    };

    TempDir dir;
    const std::string goodPath = dir.write("good.md2", good);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = c.writeFile ? dir.write("bad.md2", c.bytes) : dir.file("missing.md2");
        if (c.writeFile) {
            // Only for files that exist: the missing file has no bytes to check, which is why its
            // fault is none.
            EXPECT_EQ(checkMd2File(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()), c.fault)
                << md2FaultText(c.fault);
        }

        Md2Model empty;
        // A fresh model that refuses a file stays empty, with a dump requested.
        EXPECT_EQ(empty.loadModelData(path.c_str(), Md2HeaderDump::write), 1);
        EXPECT_TRUE(isEmpty(empty));
        empty.release();

        Md2Model loaded;
        ASSERT_EQ(loaded.loadModelData(goodPath.c_str(), Md2HeaderDump::skip), 0);
        const ModelState before(loaded);
        // A refused load into a loaded model keeps the header, the tables and the pose.
        EXPECT_EQ(loaded.loadModelData(path.c_str(), Md2HeaderDump::write), 1);
        EXPECT_TRUE(ModelState(loaded) == before);
        loaded.release();

        // Nor does a shared load change anything, fileData included.
        Md2Model sharing;
        // loadSharedModelData follows the same rules; here fileData must also stay the same
        // pointer.
        ASSERT_EQ(sharing.loadSharedModelData(goodPath.c_str(), Md2HeaderDump::skip), 0);
        const ModelState sharedBefore(sharing);
        const std::uint8_t* sharedBytes = sharing.fileData;
        EXPECT_EQ(sharing.loadSharedModelData(path.c_str(), Md2HeaderDump::write), 1);
        EXPECT_TRUE(ModelState(sharing) == sharedBefore);
        EXPECT_EQ(sharing.fileData, sharedBytes);
        sharing.release();
        // A refused file gets no dump.
        EXPECT_EQ(readFileBytes(dir.file("bad.log")), "");
    }
}

// Frame 0 is decoded, not the later frame, whose vertices and normal index all differ.
TEST(Md2Load, DecodesFrameZeroIntoThePose) {
    Md2Fixture fixture;
    fixture.numVertices = 2;
    Md2FixtureFrame frame;
    frame.scale[0] = frame.scale[1] = frame.scale[2] = 0.5f;
    frame.translate[0] = frame.translate[1] = frame.translate[2] = -10.0f;
    // With scale 0.5 and translate −10: 255 gives 117.5, 0 gives −10, 20 gives 0; the second
    // vertex's 1, 2, 3 give −9.5, −9, −8.5. Normal indices 0 and 161 are the first and last of the
    // table's 162 entries.
    frame.vertices = {{255, 0, 20, 0}, {1, 2, 3, 161}};
    Md2FixtureFrame later = frame;
    later.vertices = {{0, 0, 0, 7}, {0, 0, 0, 7}};
    fixture.frames = {frame, later};

    TempDir dir;
    Md2Model model;
    ASSERT_EQ(model.loadModelData(dir.write("pose.md2", fixture.bytes()).c_str(), Md2HeaderDump::skip), 0);
    ASSERT_NE(model.vertices, nullptr);
    const Md2Vertex& a = model.vertices[0];
    EXPECT_FLOAT_EQ(a.position[0], 117.5f);
    EXPECT_FLOAT_EQ(a.position[1], -10.0f);
    EXPECT_FLOAT_EQ(a.position[2], 0.0f);
    // The first and last entries of the format's normal table.
    EXPECT_FLOAT_EQ(a.normal[0], -0.525731f);
    EXPECT_FLOAT_EQ(a.normal[1], 0.0f);
    EXPECT_FLOAT_EQ(a.normal[2], 0.850651f);
    const Md2Vertex& b = model.vertices[1];
    EXPECT_FLOAT_EQ(b.position[0], -9.5f);
    EXPECT_FLOAT_EQ(b.position[1], -9.0f);
    EXPECT_FLOAT_EQ(b.position[2], -8.5f);
    EXPECT_FLOAT_EQ(b.normal[0], -0.688191f);
    EXPECT_FLOAT_EQ(b.normal[1], -0.587785f);
    EXPECT_FLOAT_EQ(b.normal[2], -0.425325f);
    model.release();
    // After release the model matches a fresh one, and a second release must cope with that empty
    // state.
    EXPECT_TRUE(isEmpty(model));
    model.release();  // twice is harmless
}

// Models loaded from one path share the file's bytes and tables and own
// only their poses; either may be released, or load a file of its own, and
// the other plays on. A path that failed is tried again.
TEST(Md2Load, SharedLoadsShareTheFileAndOwnTheirPoses) {
    // One vertex whose x is 10 in frame 0 and 200 in frame 1.
    Md2Fixture fixture;
    fixture.numVertices = 1;
    for (std::uint8_t x : {10, 200}) {
        Md2FixtureFrame frame;
        frame.vertices = {{x, 0, 0, 0}};
        fixture.frames.push_back(frame);
    }
    TempDir dir;
    const std::string path = dir.file("shared.md2");
    Md2Model first;
    // A failed shared load is not remembered: once the file exists, the same path loads.
    EXPECT_EQ(first.loadSharedModelData(path.c_str(), Md2HeaderDump::skip), 1) << "no file yet";
    dir.write("shared.md2", fixture.bytes());
    ASSERT_EQ(first.loadSharedModelData(path.c_str(), Md2HeaderDump::skip), 0);
    Md2Model second;
    ASSERT_EQ(second.loadSharedModelData(path.c_str(), Md2HeaderDump::skip), 0);

    // File bytes, frame, triangle and texture tables are the same objects, and so is the corner
    // order.
    EXPECT_EQ(second.fileData, first.fileData);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.triangles, first.triangles);
    EXPECT_EQ(second.texCoords, first.texCoords);
    EXPECT_EQ(second.corners().order, first.corners().order);
    // Each model has its own pose, so blending the second to frame 1 leaves the first at 10.
    ASSERT_NE(second.vertices, first.vertices);
    second.interpolate(1.0f, 1, 0);
    EXPECT_FLOAT_EQ(second.vertices[0].position[0], 200.0f);
    EXPECT_FLOAT_EQ(first.vertices[0].position[0], 10.0f);

    // Released, the first drops its share; the second still reads the frames.
    first.release();
    EXPECT_TRUE(isEmpty(first));
    // With the first released the shared frames still decode: 10 + 0.5 × (200 − 10) = 105.
    second.interpolate(0.5f, 1, 0);
    EXPECT_FLOAT_EQ(second.vertices[0].position[0], 105.0f);

    // A file of its own replaces the share, and is freed with the model.
    const std::string ownPath = dir.write("own.md2", md2SquareFixture().bytes());
    // loadModelData on a sharing model drops the share and reads its own file, which a new shared
    // load of the first path does not see.
    ASSERT_EQ(second.loadModelData(ownPath.c_str(), Md2HeaderDump::skip), 0);
    Md2Model third;
    ASSERT_EQ(third.loadSharedModelData(path.c_str(), Md2HeaderDump::skip), 0);
    EXPECT_NE(second.frames, third.frames);
    EXPECT_EQ(second.header.numVertices, md2SquareFixture().numVertices);
    second.release();
    third.release();
    EXPECT_TRUE(isEmpty(second));
}

// Three vertices and no frames: the pose must exist and be all zeros.
TEST(Md2Load, FramelessModelKeepsAZeroPose) {
    Md2Fixture fixture;
    fixture.numVertices = 3;
    TempDir dir;
    const std::string path = dir.write("still.md2", fixture.bytes());
    Md2Model model;
    ASSERT_EQ(model.loadModelData(path.c_str(), Md2HeaderDump::write), 0);
    ASSERT_NE(model.vertices, nullptr);
    for (int j = 0; j < 3; ++j) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(model.vertices[j].position[c], 0.0f);
            EXPECT_EQ(model.vertices[j].normal[c], 0.0f);
        }
    }
    const std::vector<std::string> dump = linesOf(readFileBytes(dir.file("still.log")));
    // Nineteen header lines, the frame total and its separator, with no frame lines after them.
    ASSERT_EQ(dump.size(), 21u);
    EXPECT_EQ(dump[19], "Total Frames  : 000");
    // With zero frames animate must not step or divide by the frame count.
    model.animate(0.35);  // nothing to play, nothing to divide by
    EXPECT_EQ(model.currentFrame, 0);
    model.release();
}

TEST(Md2HeaderDump, WrittenNextToTheModelLineByLine) {
    Md2Fixture fixture = md2SquareFixture();
    // A name with a NUL inside prints only up to it: "run".
    fixture.frames[1].name = std::string("run\0garbage", 11);
    Md2FixtureFrame third = fixture.frames[0];
    third.name = "sixteen_chars_xx";  // fills the field: no NUL to stop at
    fixture.frames.push_back(third);

    TempDir dir;
    // Three frames of 56 bytes from offset 108 end at 276.
    dir.write("models/cube/square.md2", fixture.bytes());
    // An earlier, longer dump: the new one replaces it whole.
    dir.write("models/cube/square.log", std::string(4000, '#') + "\n");
    // The doubled slashes are kept as given in the File Name line.
    const std::string modelPath = dir.path() + "/models//cube//square.md2";
    Md2Model model;
    ASSERT_EQ(model.loadModelData(modelPath.c_str(), Md2HeaderDump::write), 0);
    model.release();

    const std::vector<std::string> expected = {
        "File Name       : " + modelPath,
        "magic           : IDP2",
        "version         : 8",
        "skinWidth       : 128",
        "skinHeight      : 128",
        "frameSize       : 56",
        "numSkins        : 0",
        "numVertices     : 4",
        "numTexCoords    : 4",
        "numTriangles    : 2",
        "numGlCommands   : 0",
        "numFrames       : 3",
        "---------------------",
        "offsetSkins     : 68",
        "offsetTexCoord  : 68",
        "offsetTriangles : 84",
        "offsetFrames    : 108",
        "offsetGlCommands: 276",
        "offsetEnd       : 276",
        "Total Frames  : 003",
        "----------------------",
        "[  1] stand01",
        "[  2] run",
        "[  3] sixteen_chars_xx",
    };
    // Read back through the same doubled-slash path; lines are compared, then the final newline is
    // checked on its own.
    const std::string text = readFileBytes(dir.path() + "/models//cube//square.log");
    EXPECT_EQ(linesOf(text), expected);
    EXPECT_EQ(text.back(), '\n');
}

// A model loaded by hundreds of squares writes its dump once: a second load
// with the same text leaves the file alone, while a dump that is gone, or a
// model whose header changed, is written again.
TEST(Md2HeaderDump, WrittenOncePerRunUnlessChangedOrGone) {
    TempDir dir;
    const std::string modelPath = dir.write("shared.md2", md2SquareFixture().bytes());
    const std::string dumpPath = dir.file("shared.log");
    Md2Model model;
    ASSERT_EQ(model.loadModelData(modelPath.c_str(), Md2HeaderDump::write), 0);
    model.release();
    const std::string first = readFileBytes(dumpPath);
    ASSERT_FALSE(first.empty());

    // Marked old: a rewrite would make it new again.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    std::filesystem::last_write_time(dumpPath, longAgo);
    ASSERT_EQ(model.loadModelData(modelPath.c_str(), Md2HeaderDump::write), 0);
    model.release();
    EXPECT_EQ(std::filesystem::last_write_time(dumpPath), longAgo) << "the same dump was written again";
    EXPECT_EQ(readFileBytes(dumpPath), first);

    // A deleted dump is written again on the next load.
    std::filesystem::remove(dumpPath);
    ASSERT_EQ(model.loadModelData(modelPath.c_str(), Md2HeaderDump::write), 0);
    model.release();
    EXPECT_EQ(readFileBytes(dumpPath), first) << "a dump that is gone comes back";

    // A third frame changes numFrames, so the dump text differs and must be rewritten.
    Md2Fixture threeFrames = md2SquareFixture();
    threeFrames.frames.push_back(threeFrames.frames[0]);
    dir.write("shared.md2", threeFrames.bytes());
    ASSERT_EQ(model.loadModelData(modelPath.c_str(), Md2HeaderDump::write), 0);
    model.release();
    const std::string changed = readFileBytes(dumpPath);
    EXPECT_NE(changed, first);
    EXPECT_NE(changed.find("numFrames       : 3\n"), std::string::npos) << changed;
}

// A dump that is a symbolic link may point at anything of the player's, and
// a FIFO would block the writer: neither is written, and the load goes on.
TEST(Md2HeaderDump, NeverWrittenThroughALinkOrIntoAFifo) {
    TempDir dir;
    const std::string target = dir.write("elsewhere.txt", "the player's own file\n");
    const std::string linkedModel = dir.write("linked.md2", md2SquareFixture().bytes());
    std::filesystem::create_symlink(target, dir.file("linked.log"));
    const std::string fifoModel = dir.write("fifo.md2", md2SquareFixture().bytes());
    // Mode 0600 is owner read and write only.
    ASSERT_EQ(::mkfifo(dir.file("fifo.log").c_str(), 0600), 0);

    for (const std::string& modelPath : {linkedModel, fifoModel}) {
        SCOPED_TRACE(modelPath);
        Md2Model model;
        // The load itself still succeeds; only the dump is skipped.
        EXPECT_EQ(model.loadModelData(modelPath.c_str(), Md2HeaderDump::write), 0);
        model.release();
    }
    // The link's target keeps its text, and the link and FIFO are still there, not replaced by
    // regular files.
    EXPECT_EQ(readFileBytes(target), "the player's own file\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("linked.log")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("fifo.log")));
}

TEST(Md2HeaderDump, OnlyForPathsThatFitTheNameRule) {
    const std::string bytes = md2SquareFixture().bytes();
    TempDir dir;
    // Long paths are built under dir; folder names stay below the 255-byte
    // file-name limit.
    const auto pathOfLength = [&](std::size_t length) {
        std::string path = dir.path() + "/";
        while (path.size() + 100 < length) path += std::string(90, 'd') + "/";
        path += std::string(length - path.size() - 4, 'm') + ".md2";
        return path;
    };

    struct Case {
        const char* what;
        std::string modelPath;
        bool dumped;
    };
    // A 255-character path is dumped and a 256-character one is not. model.log would give a dump
    // path equal to itself, so no dump is written and the model's bytes survive.
    const Case cases[] = {
        {"255 characters", pathOfLength(255), true},
        {"256 characters", pathOfLength(256), false},
        {"a model whose name ends in log keeps its bytes", dir.path() + "/model.log", false},
    };
    ASSERT_EQ(cases[0].modelPath.size(), 255u);
    ASSERT_EQ(cases[1].modelPath.size(), 256u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // TempDir::write takes the path relative to dir.
        dir.write(c.modelPath.substr(dir.path().size() + 1), bytes);
        Md2Model model;
        EXPECT_EQ(model.loadModelData(c.modelPath.c_str(), Md2HeaderDump::write), 0);
        model.release();
        // Replaces the last three characters, "md2", with "log"; for model.log this is the model
        // itself.
        const std::string dumpPath = c.modelPath.substr(0, c.modelPath.size() - 3) + "log";
        const std::string dump = readFileBytes(dumpPath);
        if (c.dumped) {
            EXPECT_EQ(dump.rfind("File Name       : " + c.modelPath + "\n", 0), 0u);
        } else {
            // Either no dump for the long path, or the model's own bytes for model.log.
            EXPECT_TRUE(dump.empty() || dump == bytes);
        }
    }
    EXPECT_EQ(readFileBytes(dir.path() + "/model.log"), bytes);
}

// Files made outside the project: what their headers say, and frame
// positions decoded by the loader against the bytes read by hand with the
// file's own frameSize.
TEST(Md2Load, RealWorldFiles) {
    const std::string folder = std::string(TUMBLEFORD_SHARED_TESTDATA) + "/md2/";
    // Skips, not fails, on machines without the shared test data.
    if (!std::ifstream(folder + "faerie.md2")) GTEST_SKIP() << "no real-world MD2 files in " << folder;

    struct Case {
        const char* file;
        std::size_t bytes;
        std::int32_t frames, vertices, triangles, skinWidth, skinHeight;
        const char* firstName;
        const char* lastName;
    };
    const Case cases[] = {
        {"faerie.md2", 320996, 198, 366, 654, 220, 193, "stand01", "death308"},
        {"sydney.md2", 302128, 198, 342, 679, 308, 193, "stand1", "death20"},
    };
    // Loading the second file into the same model also checks that a load replaces a loaded model.
    Md2Model model;  // one record for both: the second load replaces the first
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = folder + c.file;
        ASSERT_EQ(model.loadModelData(path.c_str(), Md2HeaderDump::skip), 0);
        EXPECT_EQ(model.fileSize, c.bytes);
        EXPECT_EQ(model.header.numFrames, c.frames);
        EXPECT_EQ(model.header.numVertices, c.vertices);
        EXPECT_EQ(model.header.numTriangles, c.triangles);
        EXPECT_EQ(model.header.skinWidth, c.skinWidth);
        EXPECT_EQ(model.header.skinHeight, c.skinHeight);
        EXPECT_STREQ(model.frames[0].name, c.firstName);
        EXPECT_STREQ(model.frames[c.frames - 1].name, c.lastName);

        const std::string bytes = readFileBytes(path);
        for (const std::int32_t f : {0, c.frames / 2, c.frames - 1}) {
            model.decodeFrame(f);
            // Each frame record starts at offsetFrames plus f × frameSize, using the file's stated
            // frameSize.
            const char* record = bytes.data() + model.header.offsetFrames + f * model.header.frameSize;
            float scaleAndTranslate[6];
            // The record opens with three scale floats and then three translate floats.
            std::memcpy(scaleAndTranslate, record, sizeof scaleAndTranslate);
            // Every 17th vertex is sampled.
            for (std::int32_t j = 0; j < c.vertices; j += 17) {
                // Packed vertices start 40 bytes in (24 bytes of scale and translate, then a
                // 16-byte name), 4 bytes per vertex.
                const auto* packed = reinterpret_cast<const std::uint8_t*>(record + 40 + 4 * j);
                for (int axis = 0; axis < 3; ++axis) {
                    const float expected = packed[axis] * scaleAndTranslate[axis] + scaleAndTranslate[3 + axis];
                    EXPECT_NEAR(model.vertices[j].position[axis], expected, 1e-4) << "frame " << f << " vertex " << j;
                    // The normal must equal the table entry exactly, since it is copied rather
                    // than computed.
                    EXPECT_EQ(model.vertices[j].normal[axis], md2Normals[packed[3]][axis]);
                }
            }
        }
    }
    model.release();
}

}  // namespace
