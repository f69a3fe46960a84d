#pragma once
// The list of every file the game loads from models/, textures/, fonts/ and sounds/,
// each with the function that makes its bytes, and the writer of the whole
// set. All are made from nothing but this program's code except the HUD
// font's, which are baked from the font package's files (HudFont.h).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assets {

struct AssetFile {
    std::string path;  // relative to the data folder, single slashes
    std::function<std::vector<std::uint8_t>()> make;
};

const std::vector<AssetFile>& assetFiles();

// Makes every file and writes it under outputDirectory, creating folders
// as needed. Throws std::runtime_error naming the file that failed.
void writeAssets(const std::string& outputDirectory);

}  // namespace assets
