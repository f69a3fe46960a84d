#include "hud/HelpContent.h"

#include "input/ActionTable.h"
#include "scene/SceneModels.h"

std::vector<HelpRow> helpRows() {
    std::vector<HelpRow> rows;
    for (const ControlsRow& row : controlsRows()) rows.push_back({row.inputs, row.brief});
    return rows;
}

const std::vector<LegendEntry>& tileLegend() {
    // The start is a stone tile in the scene, and the goal one with a flag:
    // the flag is what tells the goal apart.
    static const std::vector<LegendEntry> legend = {
        {sceneModels::tile.texture, "stone: the block may stand or lie on it"},
        {sceneModels::tile.texture, "start: a stone tile the block begins each board on"},
        {sceneModels::flag.texture, "goal: stand the block upright under the flag"},
        {sceneModels::fireTileTexture, "fire: burns wood (the board starts again)"},
        {sceneModels::waterTileTexture, "water: sinks rock (the board starts again)"},
        {sceneModels::changeTileTexture, "change (glass): switches wood and rock when the block stands upright on it"},
        {sceneModels::cube.texture, "the block in wood"},
        {sceneModels::rockTexture, "the block in rock"},
    };
    return legend;
}
