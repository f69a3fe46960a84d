#include "hud/HelpContent.h"

#include "input/ActionTable.h"
#include "scene/SceneModels.h"

namespace {

bool isRoll(Action action) {
    return action == Action::RollLeft || action == Action::RollRight || action == Action::RollUp ||
           action == Action::RollDown;
}

bool isRenderAid(Action action) {
    return action == Action::Wireframe || action == Action::Filtering || action == Action::Blending;
}

}  // namespace

std::vector<HelpRow> helpRows() {
    std::vector<HelpRow> rows;
    bool rollsShown = false;
    bool renderAidsShown = false;
    for (const ControlsRow& row : controlsRows()) {
        // The editor lists its own keys while it is open.
        if (row.inEditor) continue;
        if (isRenderAid(row.action)) {
            // The render aids share a row too, which leaves the editor room.
            if (!renderAidsShown) rows.push_back({"F3, F4, F9 (on release)", "wireframe, filtering, blending", ""});
            renderAidsShown = true;
        } else if (!isRoll(row.action)) {
            rows.push_back({row.inputs, row.brief, row.padBrief});
        } else if (!rollsShown) {
            // One row for the four rolls: the help has no room for four, and
            // a player reads them as one control.
            rows.push_back({"Arrows or WASD", "roll the block (up: away)", "D-pad, left stick"});
            rollsShown = true;
        }
    }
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
