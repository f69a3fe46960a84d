// The asset generator, run as the build runs it: every file the game loads,
// the same bytes on every run, models that the game's reader and the
// inspector accept and that stand where the scene places them (with the
// game's own transform: load rotation and translation, owner's turn, scale
// and negated y), textures that decode to their sizes, a HUD font whose
// atlas and metrics agree, and sounds the game's reader takes, of their
// lengths, unclipped, cues that start and end in silence and an ambient loop
// without a seam.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundCues.h"
#include "audio/WavFile.h"
#include "hud/FontAtlas.h"
#include "hud/TextScale.h"
#include "md2/Md2File.h"
#include "md2/Md2Pose.h"
#include "resources/TgaImage.h"
#include "scene/SceneModels.h"
#include "tests/support/TempDir.h"

namespace {

const std::string generator = std::string(TUMBLEFORD_BIN_DIR) + "/tumbleford-assets";
const std::string inspector = std::string(TUMBLEFORD_BIN_DIR) + "/tumbleford-md2";

struct ModelCase {
    ModelCase(const SceneModel& model, int frames)
        : path(fileName(model.model)), texture(fileName(model.texture)), leastFrames(frames) {}

    std::string path;
    std::string texture;
    int leastFrames;  // animated models play at least a second
};
const ModelCase modelCases[] = {
    {sceneModels::cube, 1},          {sceneModels::tile, 1},      {sceneModels::flag, 10},
    {sceneModels::changeMarker, 10}, {sceneModels::hintArrow, 1}, {sceneModels::bird, 10},
    {sceneModels::worldSphere, 1},   {sceneModels::plant, 1},     {sceneModels::fountain, 1},
};

struct TextureCase {
    const char* path;
    int width;
    int height;
    bool seeThrough;  // has texels with alpha below 255
};
const TextureCase textureCases[] = {
    {"textures/stone.tga", 128, 128, false},
    {"textures/fire.tga", 128, 128, false},
    {"textures/water3.tga", 128, 128, false},
    {"textures/stoneTransparent.tga", 128, 128, true},
    {"textures/woodNew2.tga", 128, 128, false},
    {"textures/rocks2.tga", 128, 128, false},
    {"textures/woodStone.tga", 128, 64, false},
    {"textures/20071003_staudamm_3_v.tga", 1024, 512, false},
    {"models/flag/flag2.tga", 128, 128, false},
    {"textures/hintArrow.tga", 64, 64, false},
    {"models/bird/bird_final.tga", 128, 128, false},
    {"models/modelpack9/plant2/plant2.tga", 128, 128, false},
    {"models/modelpack5/fountain/fountan2.tga", 128, 128, false},
};

// Each sound's length: a few hundred milliseconds for a cue, the chime after
// the last board longer than the one after any other, a few seconds of loop.
struct SoundCase {
    SoundCue cue;
    int shortestMs;
    int longestMs;
};
const SoundCase soundCases[] = {
    {SoundCue::WoodLanding, 150, 500},    {SoundCue::RockLanding, 150, 500},
    {SoundCue::RefusedMove, 80, 300},     {SoundCue::MaterialChange, 200, 800},
    {SoundCue::Fire, 300, 1000},          {SoundCue::Water, 300, 1000},
    {SoundCue::BoardComplete, 400, 1000}, {SoundCue::LastBoardComplete, 1200, 3000},
    {SoundCue::Ambient, 3000, 10000},
};
constexpr int soundRate = 44100;
// Full scale less a little: a sample at the rail is a clipped one.
constexpr int loudestUnclipped = 32000;
// A cue's first and last samples, within 1% of full scale.
constexpr int silenceLevel = 328;

// The HUD font, baked from the system's DejaVu Sans Bold at each size, and
// its licence.
std::vector<std::string> fontFiles() {
    std::vector<std::string> files = {"fonts/LICENSE"};
    for (const int size : hudFontPixelHeights) {
        files.push_back(hudFontAtlasPath(size));
        files.push_back(hudFontMetricsPath(size));
    }
    return files;
}
const char* const fontLicenseSource = "/usr/share/doc/fonts-dejavu-core/copyright";
// Blank texels every glyph keeps around its box: the text renderer's
// outline pass samples up to two texels beyond it.
constexpr int fontGlyphMargin = 2;

int runQuietly(const std::string& command) {
    const int raw = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Every regular file under root, as paths relative to it, sorted.
std::vector<std::string> filesUnder(const std::string& root) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), root).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// How the game places a model: Md2Model::load's rotation and translation,
// then an owner's extra turn or matrix.
struct Placement {
    glm::vec3 axis{1, 0, 0};
    float angle = 0.0f;
    glm::vec3 translation{0.0f};
    float scale = 1.0f;
    glm::vec3 turnAxis{0, 0, 1};
    float turnAngle = 0.0f;

    // As the game places one of its models, its origin moved by translation.
    static Placement of(const SceneModel& model, glm::vec3 translation) {
        return {model.axis, model.angle, translation, model.scale, model.turnAxis, model.turnAngle};
    }

    glm::mat4 matrix() const {
        glm::mat4 m = glm::rotate(glm::mat4(1.0f), glm::radians(angle), axis);
        m = glm::translate(m, translation);
        if (turnAngle != 0.0f) m = glm::rotate(m, glm::radians(turnAngle), turnAxis);
        return m;
    }
};

// A model read by the game's reader, with frames decoded and placed in the
// world as the draw sends them.
class PlacedModel {
public:
    PlacedModel(const std::string& path, const Placement& placement) {
        const std::string bytes = readFileBytes(path);
        fault = file.read(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        matrix = placement.matrix();
        scale = placement.scale;
    }

    std::vector<glm::vec3> frame(int index) const {
        std::vector<glm::vec3> world;
        for (const Md2Vertex& v : pose(index)) {
            const glm::vec4 drawn(scale * v.position[0], -scale * v.position[1], scale * v.position[2], 1.0f);
            world.push_back(glm::vec3(matrix * drawn));
        }
        return world;
    }

    // The normals as the shader sees them: sent unchanged, turned by the matrix.
    std::vector<glm::vec3> normals(int index) const {
        std::vector<glm::vec3> world;
        for (const Md2Vertex& v : pose(index)) {
            world.push_back(glm::mat3(matrix) * glm::vec3(v.normal[0], v.normal[1], v.normal[2]));
        }
        return world;
    }

    // The front of each triangle of a frame: cross(b - a, c - a), which
    // points at the viewer when the corners are counter-clockwise on screen.
    struct Face {
        glm::vec3 corner;
        glm::vec3 front;
        const std::int16_t* vertices;
    };
    std::vector<Face> faces(int index) const {
        const std::vector<glm::vec3> world = frame(index);
        std::vector<Face> result;
        for (std::int32_t i = 0; i < file.header.numTriangles; ++i) {
            const std::int16_t* corner = file.tables.triangles[i].vertex;
            const glm::vec3 a = world[corner[0]];
            result.push_back({a, glm::cross(world[corner[1]] - a, world[corner[2]] - a), corner});
        }
        return result;
    }

    int frames() const { return file.header.numFrames; }

private:
    std::vector<Md2Vertex> pose(int index) const {
        std::vector<Md2Vertex> decoded(file.header.numVertices);
        decodeMd2Frame(file.tables.frames[index], file.header.numVertices, decoded.data());
        return decoded;
    }

public:
    Md2File file;
    Md2Fault fault = Md2Fault::none;

private:
    glm::mat4 matrix{1.0f};
    float scale = 1.0f;
};

struct Bounds {
    glm::vec3 low{1e30f};
    glm::vec3 high{-1e30f};
};
Bounds boundsOf(const std::vector<glm::vec3>& points) {
    Bounds bounds;
    for (const glm::vec3& p : points) {
        bounds.low = glm::min(bounds.low, p);
        bounds.high = glm::max(bounds.high, p);
    }
    return bounds;
}

// Front faces point away from the centre of a closed, convex model.
int facesTurnedInwards(const PlacedModel& model, glm::vec3 centre) {
    int inwards = 0;
    for (const PlacedModel::Face& face : model.faces(0)) {
        if (glm::dot(face.front, face.corner - centre) <= 0.0f) ++inwards;
    }
    return inwards;
}

// Corners of flat-shaded faces whose normal is not their face's front.
int cornersLitAskew(const PlacedModel& model) {
    const std::vector<glm::vec3> normals = model.normals(0);
    int askew = 0;
    for (const PlacedModel::Face& face : model.faces(0)) {
        for (int corner = 0; corner < 3; ++corner) {
            askew += glm::dot(normals[face.vertices[corner]], glm::normalize(face.front)) < 0.99f;
        }
    }
    return askew;
}

// One generator run for the whole suite: it makes about two megabytes.
class GeneratedAssets : public testing::Test {
protected:
    static void SetUpTestSuite() {
        output = std::make_unique<TempDir>();
        status = runQuietly(generator + " " + output->path());
    }
    static void TearDownTestSuite() { output.reset(); }

    void SetUp() override {
        if (!std::ifstream(generator)) GTEST_SKIP() << generator << " is not built";
        ASSERT_EQ(status, 0) << "tumbleford-assets failed";
    }

    static std::string path(const std::string& relative) { return output->file(relative); }

    static std::unique_ptr<TempDir> output;
    static int status;
};
std::unique_ptr<TempDir> GeneratedAssets::output;
int GeneratedAssets::status = -1;

TEST_F(GeneratedAssets, WritesEveryFileTheGameLoadsAndNothingElse) {
    std::vector<std::string> expected;
    for (const ModelCase& model : modelCases) expected.push_back(model.path);
    for (const TextureCase& texture : textureCases) expected.push_back(texture.path);
    for (const std::string& font : fontFiles()) expected.push_back(font);
    for (const SoundFile& sound : soundFiles) expected.push_back(sound.path);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesUnder(output->path()), expected);
}

TEST_F(GeneratedAssets, SecondRunWritesTheSameBytes) {
    const TempDir again;
    ASSERT_EQ(runQuietly(generator + " " + again.path()), 0);
    const std::vector<std::string> files = filesUnder(output->path());
    ASSERT_EQ(filesUnder(again.path()), files);
    for (const std::string& file : files) {
        EXPECT_TRUE(readFileBytes(path(file)) == readFileBytes(again.file(file))) << file << " differs";
    }
}

TEST_F(GeneratedAssets, ModelsAreSoundMd2FilesWithinTheFormatsLimits) {
    const bool inspectorBuilt = static_cast<bool>(std::ifstream(inspector));
    for (const ModelCase& model : modelCases) {
        SCOPED_TRACE(model.path);
        if (inspectorBuilt) {
            EXPECT_EQ(runQuietly(inspector + " " + path(model.path)), 0);
        }
        const PlacedModel placed(path(model.path), Placement{});
        ASSERT_EQ(placed.fault, Md2Fault::none) << md2FaultText(placed.fault);
        const Md2Header& header = placed.file.header;
        EXPECT_EQ(header.version, 8);
        EXPECT_EQ(header.frameSize, 40 + 4 * header.numVertices);
        EXPECT_EQ(header.offsetEnd, static_cast<std::int32_t>(readFileBytes(path(model.path)).size()));
        EXPECT_LE(header.numVertices, 2048);
        EXPECT_LE(header.numTriangles, 4096);
        EXPECT_GE(header.numFrames, model.leastFrames);
        EXPECT_LE(header.numFrames, 512);
        for (int i = 0; i < header.numFrames; ++i) {
            EXPECT_EQ(placed.file.tables.frames[i].name[15], '\0') << "frame " << i;
        }
        // Texture coordinates are in texels of the skin the model wears.
        const TgaImage skin = readTgaFile(path(model.texture));
        EXPECT_EQ(header.skinWidth, skin.width);
        EXPECT_EQ(header.skinHeight, skin.height);
    }
    if (!inspectorBuilt) GTEST_SKIP() << inspector << " is not built; the game's reader checked the models alone";
}

TEST_F(GeneratedAssets, TexturesDecodeToTheirSizes) {
    for (const TextureCase& texture : textureCases) {
        SCOPED_TRACE(texture.path);
        std::string reason;
        const TgaImage image = readTgaFile(path(texture.path), &reason);
        ASSERT_FALSE(image.empty()) << reason;
        EXPECT_EQ(image.width, texture.width);
        EXPECT_EQ(image.height, texture.height);
        int seeThrough = 0;
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) seeThrough += image.rgba[i] < 255;
        if (texture.seeThrough) {
            EXPECT_GT(seeThrough, 0);
            EXPECT_LT(seeThrough, texture.width * texture.height) << "the rim stays opaque";
        } else {
            EXPECT_EQ(seeThrough, 0);
        }
    }
}

// One size's atlas against its metrics.
void expectGlyphsInTheirBoxesWithBlankMargins(const std::string& metricsPath, const std::string& atlasPath, int size) {
    std::string error;
    const std::optional<FontAtlas> font = readFontMetrics(metricsPath, &error);
    ASSERT_TRUE(font.has_value()) << error;
    EXPECT_EQ(font->pixelHeight, static_cast<float>(size));
    // Rows top row first, as the atlas picture and the metrics count them.
    const TgaImage bottomUp = readTgaFile(atlasPath, &error);
    ASSERT_FALSE(bottomUp.empty()) << error;
    ASSERT_EQ(bottomUp.width, font->atlasWidth);
    ASSERT_EQ(bottomUp.height, font->atlasHeight);
    const auto texel = [&](int x, int y) {
        return &bottomUp.rgba[(static_cast<std::size_t>(bottomUp.height - 1 - y) * bottomUp.width + x) * 4];
    };
    const auto inBox = [](const Glyph& glyph, int x, int y) {
        return x >= glyph.x && x < glyph.x + glyph.width && y >= glyph.y && y < glyph.y + glyph.height;
    };

    // Which glyph's box, grown by the margin, each texel falls in; no two overlap.
    std::vector<int> owner(static_cast<std::size_t>(font->atlasWidth) * font->atlasHeight, -1);
    for (int i = 0; i < glyphCount; ++i) {
        const Glyph& glyph = font->glyphs[i];
        SCOPED_TRACE(testing::Message() << "glyph " << i + firstGlyphCode);
        if (i + firstGlyphCode == ' ') {
            EXPECT_EQ(glyph.width * glyph.height, 0) << "a space has no ink";
            continue;
        }
        ASSERT_GT(glyph.width * glyph.height, 0);
        ASSERT_GE(glyph.x, fontGlyphMargin);
        ASSERT_GE(glyph.y, fontGlyphMargin);
        ASSERT_LE(glyph.x + glyph.width + fontGlyphMargin, font->atlasWidth);
        ASSERT_LE(glyph.y + glyph.height + fontGlyphMargin, font->atlasHeight);
        int ink = 0;
        for (int y = glyph.y - fontGlyphMargin; y < glyph.y + glyph.height + fontGlyphMargin; ++y) {
            for (int x = glyph.x - fontGlyphMargin; x < glyph.x + glyph.width + fontGlyphMargin; ++x) {
                int& cell = owner[static_cast<std::size_t>(y) * font->atlasWidth + x];
                EXPECT_EQ(cell, -1) << "margins overlap at " << x << ", " << y;
                cell = i;
                if (inBox(glyph, x, y)) ink += texel(x, y)[3];
            }
        }
        EXPECT_GT(ink, 0) << "a printable glyph has ink";
    }

    int inkOutsideBoxes = 0;
    int notWhite = 0;
    for (int y = 0; y < font->atlasHeight; ++y) {
        for (int x = 0; x < font->atlasWidth; ++x) {
            const std::uint8_t* rgba = texel(x, y);
            notWhite += rgba[0] != 255 || rgba[1] != 255 || rgba[2] != 255;
            const int i = owner[static_cast<std::size_t>(y) * font->atlasWidth + x];
            inkOutsideBoxes += rgba[3] != 0 && (i < 0 || !inBox(font->glyphs[i], x, y));
        }
    }
    EXPECT_EQ(inkOutsideBoxes, 0);
    EXPECT_EQ(notWhite, 0) << "white glyphs, coverage in alpha";
}

TEST_F(GeneratedAssets, HudFontAtlasHoldsEachGlyphInItsBoxWithBlankMarginsAtEverySize) {
    float lastLineHeight = 0.0f;
    for (const int size : hudFontPixelHeights) {
        SCOPED_TRACE(testing::Message() << size << " pixels");
        expectGlyphsInTheirBoxesWithBlankMargins(path(hudFontMetricsPath(size)), path(hudFontAtlasPath(size)), size);
        std::string error;
        const std::optional<FontAtlas> font = readFontMetrics(path(hudFontMetricsPath(size)), &error);
        ASSERT_TRUE(font.has_value()) << error;
        // The lines grow with the size, as the pictures do that ask for it.
        EXPECT_GT(font->lineHeight, lastLineHeight);
        lastLineHeight = font->lineHeight;
    }
}

TEST_F(GeneratedAssets, HudFontLicenseIsThePackagesCopyrightFile) {
    const std::string license = readFileBytes(path("fonts/LICENSE"));
    EXPECT_NE(license.find("Bitstream Vera"), std::string::npos);
    if (!std::ifstream(fontLicenseSource)) GTEST_SKIP() << fontLicenseSource << " is gone since the build";
    EXPECT_TRUE(license == readFileBytes(fontLicenseSource));
}

// Mean size of the step from one sample to the next.
double meanStep(const std::vector<std::int16_t>& samples) {
    double sum = 0.0;
    for (std::size_t i = 1; i < samples.size(); ++i) sum += std::abs(samples[i] - samples[i - 1]);
    return sum / static_cast<double>(samples.size() - 1);
}

// How quickly a sound moves for how loud it is: for a sine, proportional to
// its frequency, so a deeper sound scores lower.
double brightness(const WavSound& sound) {
    double level = 0.0;
    for (std::int16_t s : sound.samples) level += std::abs(s);
    return meanStep(sound.samples) / (level / static_cast<double>(sound.samples.size()));
}

TEST_F(GeneratedAssets, SoundsAreMonoPcmOfTheirLengthsUnclippedAndCuesEndInSilence) {
    for (const SoundCase& sound : soundCases) {
        const std::string file = soundFilePath(sound.cue);
        SCOPED_TRACE(file);
        const std::string bytes = readFileBytes(path(file));
        ASSERT_GE(bytes.size(), 44u);
        // The plain 44-byte header, whatever else a reader might accept.
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(bytes.substr(36, 4), "data");
        std::string reason;
        const WavSound wav = readWavFile(path(file), &reason);
        ASSERT_FALSE(wav.empty()) << reason;
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.sampleRate, soundRate);
        EXPECT_EQ(bytes.size(), 44 + 2 * wav.samples.size()) << "nothing after the samples";
        const double ms = 1000.0 * static_cast<double>(wav.frames()) / wav.sampleRate;
        EXPECT_GE(ms, sound.shortestMs);
        EXPECT_LE(ms, sound.longestMs);
        int loudest = 0;
        for (std::int16_t s : wav.samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        EXPECT_LE(loudest, loudestUnclipped);
        EXPECT_GE(loudest, 4000) << "audible";
        if (sound.cue != SoundCue::Ambient) {
            EXPECT_LE(std::abs(wav.samples.front()), silenceLevel) << "a click as it starts";
            EXPECT_LE(std::abs(wav.samples.back()), silenceLevel) << "a click as it ends";
        }
    }
}

// Played over and over, the loop's last sample is followed by its first:
// that step must be no larger than its ordinary ones.
TEST_F(GeneratedAssets, AmbientLoopRunsFromItsEndIntoItsStartWithoutAJump) {
    const WavSound loop = readWavFile(path(soundFilePath(SoundCue::Ambient)));
    ASSERT_FALSE(loop.empty());
    const double seam = std::abs(loop.samples.front() - loop.samples.back());
    EXPECT_LE(seam, 3.0 * meanStep(loop.samples))
        << "first " << loop.samples.front() << ", last " << loop.samples.back();
    // And the wind does not fade out towards the seam.
    const std::size_t edge = loop.samples.size() / 20;
    double startLevel = 0.0;
    double endLevel = 0.0;
    for (std::size_t i = 0; i < edge; ++i) {
        startLevel += std::abs(loop.samples[i]);
        endLevel += std::abs(loop.samples[loop.samples.size() - 1 - i]);
    }
    EXPECT_GT(startLevel / edge, 500.0);
    EXPECT_GT(endLevel / edge, 500.0);
}

TEST_F(GeneratedAssets, RockLandsDeeperThanWoodAndTheLastChimeOutlastsTheOthers) {
    const WavSound wood = readWavFile(path(soundFilePath(SoundCue::WoodLanding)));
    const WavSound rock = readWavFile(path(soundFilePath(SoundCue::RockLanding)));
    ASSERT_FALSE(wood.empty());
    ASSERT_FALSE(rock.empty());
    EXPECT_LT(brightness(rock), 0.75 * brightness(wood));
    const WavSound chime = readWavFile(path(soundFilePath(SoundCue::BoardComplete)));
    const WavSound last = readWavFile(path(soundFilePath(SoundCue::LastBoardComplete)));
    EXPECT_GT(last.frames(), chime.frames());
}

TEST_F(GeneratedAssets, CubeIsFourUnitsAcrossAboutItsOrigin) {
    const PlacedModel cube(path(fileName(sceneModels::cube.model)), Placement{});
    ASSERT_EQ(cube.fault, Md2Fault::none);
    const Bounds bounds = boundsOf(cube.frame(0));
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(bounds.low[axis], -2.0f, 1e-4f);
        EXPECT_NEAR(bounds.high[axis], 2.0f, 1e-4f);
    }
    EXPECT_EQ(facesTurnedInwards(cube, glm::vec3(0.0f)), 0) << "back-face culling would hide the outside";
    EXPECT_EQ(cornersLitAskew(cube), 0);
}

TEST_F(GeneratedAssets, TilesCoverTheirCellsWithTheirTopsInTheBoardPlane) {
    for (const glm::ivec2& cell : {glm::ivec2(0, 0), glm::ivec2(3, 7), glm::ivec2(49, 49)}) {
        SCOPED_TRACE(testing::Message() << "cell " << cell.x << ", " << cell.y);
        const SceneModel& model = sceneModels::tile;
        const PlacedModel tile(path(fileName(model.model)),
                               Placement::of(model, translationOnCell(model, cell.x, cell.y)));
        ASSERT_EQ(tile.fault, Md2Fault::none);
        const Bounds bounds = boundsOf(tile.frame(0));
        const glm::vec3 centre(cellPitch * cell.x, 0, cellPitch * cell.y);
        EXPECT_NEAR(bounds.low.x, centre.x - 2.0f, 1e-3f);
        EXPECT_NEAR(bounds.high.x, centre.x + 2.0f, 1e-3f);
        EXPECT_NEAR(bounds.low.z, centre.z - 2.0f, 1e-3f);
        EXPECT_NEAR(bounds.high.z, centre.z + 2.0f, 1e-3f);
        EXPECT_NEAR(bounds.high.y, 0.0f, 1e-3f);
        EXPECT_LE(bounds.low.y, -0.5f);
        EXPECT_GE(bounds.low.y, -1.0f);
        EXPECT_EQ(facesTurnedInwards(tile, centre + glm::vec3(0.0f, -0.25f, 0.0f)), 0);
        EXPECT_EQ(cornersLitAskew(tile), 0);
    }
}

TEST_F(GeneratedAssets, FlagStandsUprightOnTheGoalCellInEveryFrame) {
    const glm::ivec2 goal(4, 3);
    const SceneModel& model = sceneModels::flag;
    const PlacedModel flag(path(fileName(model.model)), Placement::of(model, translationOnCell(model, goal.x, goal.y)));
    ASSERT_EQ(flag.fault, Md2Fault::none);
    const glm::vec2 centre(cellPitch * goal.x, cellPitch * goal.y);
    for (int frame = 0; frame < flag.frames(); ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const std::vector<glm::vec3> points = flag.frame(frame);
        const Bounds bounds = boundsOf(points);
        EXPECT_NEAR(bounds.low.y, 0.0f, 0.02f) << "stands on the tile";
        EXPECT_GT(bounds.high.y, 6.0f);
        for (const glm::vec3& p : points) {
            // Near the ground only the foot of the pole, around the cell's centre.
            if (p.y < 3.0f) {
                EXPECT_LT(glm::length(glm::vec2(p.x, p.z) - centre), 0.5f);
            }
        }
    }
}

TEST_F(GeneratedAssets, ChangeMarkerStaysUnderItsTileInEveryFrame) {
    const glm::ivec2 cell(2, 5);
    const SceneModel& model = sceneModels::changeMarker;
    const PlacedModel marker(path(fileName(model.model)),
                             Placement::of(model, translationOnCell(model, cell.x, cell.y)));
    ASSERT_EQ(marker.fault, Md2Fault::none);
    const float tileUnderside = -0.5f;
    const glm::vec2 centre(cellPitch * cell.x, cellPitch * cell.y);
    const float halfCell = cellPitch / 2.0f;
    for (int frame = 0; frame < marker.frames(); ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const Bounds bounds = boundsOf(marker.frame(frame));
        EXPECT_LT(bounds.high.y, tileUnderside);
        EXPECT_GT(bounds.low.x, centre.x - halfCell);
        EXPECT_LT(bounds.high.x, centre.x + halfCell);
        EXPECT_GT(bounds.low.z, centre.y - halfCell);
        EXPECT_LT(bounds.high.z, centre.y + halfCell);
    }
}

TEST_F(GeneratedAssets, BirdSpansAFewUnitsAtItsFlightHeightInEveryFrame) {
    const SceneModel& model = sceneModels::bird;
    const PlacedModel bird(path(fileName(model.model)), Placement::of(model, model.translation));
    ASSERT_EQ(bird.fault, Md2Fault::none);
    for (int frame = 0; frame < bird.frames(); ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const std::vector<glm::vec3> points = bird.frame(frame);
        float span = 0.0f;
        for (const glm::vec3& a : points) {
            for (const glm::vec3& b : points) span = std::max(span, glm::length(glm::vec2(a.x - b.x, a.z - b.z)));
        }
        EXPECT_GT(span, 3.0f) << "seen from about 50 units away";
        EXPECT_LT(span, 8.0f);
        const Bounds bounds = boundsOf(points);
        EXPECT_GT(bounds.low.y, 17.0f);
        EXPECT_LT(bounds.high.y, 23.0f);
    }
}

// Seen from inside: every point of the scene must lie in front of every
// triangle, which holds only for a closed surface around it whose faces all
// turn inwards; and the far side must lie within the far plane (1000).
TEST_F(GeneratedAssets, WorldSphereEnclosesTheSceneFacingInwards) {
    const SceneModel& model = sceneModels::worldSphere;
    const PlacedModel sphere(path(fileName(model.model)), Placement::of(model, model.translation));
    ASSERT_EQ(sphere.fault, Md2Fault::none);
    std::vector<glm::vec3> scene;
    for (float x : {0.0f, 196.0f}) {
        for (float z : {0.0f, 196.0f}) {
            scene.push_back(glm::vec3(x, 0.0f, z));
            // The camera, 40 above and behind the cell it follows, turned up to 40 degrees about it.
            for (float yaw : {-40.0f, 0.0f, 40.0f}) {
                const float turn = glm::radians(yaw);
                scene.push_back(glm::vec3(x + 40.0f * std::sin(turn), 40.0f, z + 40.0f * std::cos(turn)));
            }
        }
    }
    // The bird's circle: radius 50 * sqrt(2) about (-30, 20, 50).
    for (float angle = 0.0f; angle < 360.0f; angle += 45.0f) {
        scene.push_back(glm::vec3(-30.0f, 20.0f, 50.0f) +
                        70.72f * glm::vec3(std::cos(glm::radians(angle)), 0.0f, std::sin(glm::radians(angle))));
    }
    const std::vector<PlacedModel::Face> faces = sphere.faces(0);
    for (const glm::vec3& point : scene) {
        int behind = 0;
        for (const PlacedModel::Face& face : faces) behind += glm::dot(face.front, point - face.corner) <= 0.0f;
        EXPECT_EQ(behind, 0) << "from (" << point.x << ", " << point.y << ", " << point.z << ")";
    }
    const std::vector<glm::vec3> corners = sphere.frame(0);
    for (const glm::vec3& eye : scene) {
        float farthest = 0.0f;
        for (const glm::vec3& corner : corners) farthest = std::max(farthest, glm::length(corner - eye));
        EXPECT_LT(farthest, 1000.0f);
    }
}

}  // namespace
