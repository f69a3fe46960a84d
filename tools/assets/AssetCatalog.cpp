#include "tools/assets/AssetCatalog.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "audio/SoundCues.h"
#include "tools/assets/HudFont.h"
#include "tools/assets/Models.h"
#include "tools/assets/Sounds.h"
#include "tools/assets/Textures.h"
#include "tools/assets/TgaWriter.h"
#include "tools/assets/WavWriter.h"

namespace assets {
namespace {

AssetFile model(std::string path, ModelDescription (*build)()) {
    return {std::move(path), [build] { return encodeMd2(build()); }};
}

AssetFile texture(std::string path, Image (*paint)(), TgaChannels channels = TgaChannels::rgb) {
    return {std::move(path), [paint, channels] { return encodeTga(paint(), channels); }};
}

// The paths come from the game's own cue table, so the two cannot disagree.
std::vector<AssetFile> soundAssets() {
    std::vector<AssetFile> files;
    for (const SoundFile& file : soundFiles) {
        const SoundCue cue = file.cue;
        files.push_back({file.path, [cue] { return encodeWav(makeSound(cue), soundSampleRate); }});
    }
    return files;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

const std::vector<AssetFile>& assetFiles() {
    static const std::vector<AssetFile> files = [] {
        std::vector<AssetFile> all = {
            model("models/cube/cube.md2", buildCubeModel),
            texture("textures/woodNew2.tga", paintWoodBlock),
            texture("textures/rocks2.tga", paintRockBlock),
            model("models/cube/square.md2", buildTileModel),
            texture("textures/stone.tga", paintStoneTile),
            texture("textures/fire.tga", paintFireTile),
            texture("textures/water3.tga", paintWaterTile),
            texture("textures/stoneTransparent.tga", paintGlassStoneTile, TgaChannels::rgba),
            model("models/flag/flag.md2", buildFlagModel),
            texture("models/flag/flag2.tga", paintFlagSkin),
            model("models/change3.md2", buildChangeMarkerModel),
            texture("textures/woodStone.tga", paintWoodStone),
            model("models/bird/bird_final.md2", buildBirdModel),
            texture("models/bird/bird_final.tga", paintBirdSkin),
            model("models/damSphere4.md2", buildWorldSphereModel),
            texture("textures/20071003_staudamm_3_v.tga", paintSkyAndLandscape),
            model("models/modelpack9/plant2/plant2.md2", buildPlantModel),
            texture("models/modelpack9/plant2/plant2.tga", paintPlantSkin),
            model("models/modelpack5/fountain/fountan2.md2", buildFountainModel),
            texture("models/modelpack5/fountain/fountan2.tga", paintFountainSkin),
            // Baked from the system's font file, not made from nothing: see HudFont.h.
            {"fonts/hud.tga", [] { return encodeTga(bakeHudFont().atlas, TgaChannels::rgba); }},
            {"fonts/hud.txt", [] { return bytesOf(formatFontMetrics(bakeHudFont().metrics)); }},
            {"fonts/LICENSE", hudFontLicense},
        };
        for (AssetFile& sound : soundAssets()) all.push_back(std::move(sound));
        return all;
    }();
    return files;
}

void writeAssets(const std::string& outputDirectory) {
    for (const AssetFile& file : assetFiles()) {
        std::vector<std::uint8_t> bytes;
        try {
            bytes = file.make();
        } catch (const std::exception& error) {
            throw std::runtime_error(file.path + ": " + error.what());
        }
        writeFile(std::filesystem::path(outputDirectory) / file.path, bytes);
    }
}

}  // namespace assets
