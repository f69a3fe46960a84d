/*
 * Lists every file the game loads, each as a path relative to the data folder paired with a
 * function that makes its bytes, and writes the whole set to disk. Models go through encodeMd2 and
 * textures through encodeTga from builder and painter functions, sounds through encodeWav from the
 * game's cue table, and the HUD font becomes one atlas and one metrics file per pixel height, plus
 * its licence text. Building the list makes nothing; writeAssets calls each make in list order and
 * writes that file's bytes before moving to the next.
 */
#include "tools/assets/AssetCatalog.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "audio/SoundCues.h"
#include "hud/TextScale.h"
#include "scene/SceneModels.h"
#include "tools/assets/HudFont.h"
#include "tools/assets/Models.h"
#include "tools/assets/Sounds.h"
#include "tools/assets/Textures.h"
#include "tools/assets/TgaWriter.h"
#include "tools/assets/WavWriter.h"

namespace assets {
namespace {

// Paths as the game's model table spells them.
AssetFile model(const char* path, ModelDescription (*build)()) {
    // The lambda holds only the builder, so no model is built until its make runs, and it is built
    // again on every call.
    return {fileName(path), [build] { return encodeMd2(build()); }};
}

// Textures default to RGB; in this list only the glass-stone tile asks for RGBA.
AssetFile texture(const char* path, Image (*paint)(), TgaChannels channels = TgaChannels::rgb) {
    return {fileName(path), [paint, channels] { return encodeTga(paint(), channels); }};
}

// The paths come from the game's own cue table, so the two cannot disagree.
std::vector<AssetFile> soundAssets() {
    std::vector<AssetFile> files;
    for (const SoundFile& file : soundFiles) {
        const SoundCue cue = file.cue;
        // Each lambda keeps its own copy of the cue, and every sound is encoded at the one rate
        // soundSampleRate.
        files.push_back({file.path, [cue] { return encodeWav(makeSound(cue), soundSampleRate); }});
    }
    return files;
}

// Copies the characters one for one, with no terminating zero.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Baked from the system's font file, not made from nothing: see HudFont.h.
// One atlas and metrics file for each size of the ladder.
std::vector<AssetFile> hudFontAssets() {
    std::vector<AssetFile> files;
    for (const int size : hudFontPixelHeights) {
        // The design's atlas stays as the game has always been given it; the
        // other sizes are mostly blank texels, which run-length packets shrink
        // to a fraction for the web page's download.
        const TgaPacking packing = size == designFontPixelHeight ? TgaPacking::plain : TgaPacking::runLength;
        // Each size gives two entries, and each entry's make bakes the font itself, so writing the
        // set bakes every size twice.
        files.push_back({hudFontAtlasPath(size),
                         [size, packing] { return encodeTga(bakeHudFont(size).atlas, TgaChannels::rgba, packing); }});
        files.push_back(
            {hudFontMetricsPath(size), [size] { return bytesOf(formatFontMetrics(bakeHudFont(size).metrics)); }});
    }
    return files;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // trunc replaces any older file at the path whole.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checking the stream after close catches a failed open, write or close alike; a failure to
    // create the folders throws from create_directories instead.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

const std::vector<AssetFile>& assetFiles() {
    // The list is built once, on the first call, and the returned reference stays valid for the
    // rest of the program; font entries follow the fixed ones, then sounds, each in its table's
    // order.
    static const std::vector<AssetFile> files = [] {
        std::vector<AssetFile> all = {
            model(sceneModels::cube.model, buildCubeModel),
            texture(sceneModels::cube.texture, paintWoodBlock),
            texture(sceneModels::rockTexture, paintRockBlock),
            model(sceneModels::tile.model, buildTileModel),
            texture(sceneModels::tile.texture, paintStoneTile),
            texture(sceneModels::fireTileTexture, paintFireTile),
            texture(sceneModels::waterTileTexture, paintWaterTile),
            texture(sceneModels::changeTileTexture, paintGlassStoneTile, TgaChannels::rgba),
            model(sceneModels::flag.model, buildFlagModel),
            texture(sceneModels::flag.texture, paintFlagSkin),
            model(sceneModels::changeMarker.model, buildChangeMarkerModel),
            texture(sceneModels::changeMarker.texture, paintWoodStone),
            model(sceneModels::hintArrow.model, buildHintArrowModel),
            texture(sceneModels::hintArrow.texture, paintHintArrow),
            model(sceneModels::bird.model, buildBirdModel),
            texture(sceneModels::bird.texture, paintBirdSkin),
            model(sceneModels::worldSphere.model, buildWorldSphereModel),
            texture(sceneModels::worldSphere.texture, paintSkyAndLandscape),
            model(sceneModels::plant.model, buildPlantModel),
            texture(sceneModels::plant.texture, paintPlantSkin),
            model(sceneModels::fountain.model, buildFountainModel),
            texture(sceneModels::fountain.texture, paintFountainSkin),
            {"fonts/LICENSE", hudFontLicense},
        };
        for (AssetFile& font : hudFontAssets()) all.push_back(std::move(font));
        for (AssetFile& sound : soundAssets()) all.push_back(std::move(sound));
        return all;
    }();
    return files;
}

void writeAssets(const std::string& outputDirectory) {
    for (const AssetFile& file : assetFiles()) {
        std::vector<std::uint8_t> bytes;
        try {
            // Only failures from make are caught here: they come back as std::runtime_error
            // prefixed with the file's path, while writeFile's errors already name it. Files
            // written before a failure stay on disk.
            bytes = file.make();
        } catch (const std::exception& error) {
            throw std::runtime_error(file.path + ": " + error.what());
        }
        writeFile(std::filesystem::path(outputDirectory) / file.path, bytes);
    }
}

}  // namespace assets
