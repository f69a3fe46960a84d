#pragma once
// What the help shows: the keys, as rows the table of actions gives it, and
// the legend of what stands on a board and what the block is made of, each
// entry with the texture the scene draws it with. No GL.

#include <string>
#include <vector>

struct HelpRow {
    std::string keys;    // "Left arrow or A"
    std::string action;  // "roll left"
    std::string pad;     // "D-pad left"; empty when a pad cannot ask for it
};

struct LegendEntry {
    // As the scene asks ResourceManager for it (scene/SceneModels.h).
    const char* texturePath;
    std::string words;
};

// The keys' rows: the table of actions' inputs, brief words and pad buttons.
std::vector<HelpRow> helpRows();

// The tiles in the order a player meets them, then the block's two materials.
const std::vector<LegendEntry>& tileLegend();
