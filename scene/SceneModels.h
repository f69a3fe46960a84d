#pragma once
// Every model the scene loads: its files and how it is placed, read by the
// game when it loads them, by the asset generator when it builds them to
// stand right in that placement, and by the tests that check they do.
// Md2Model::load turns the model by angle degrees about axis and moves it by
// translation (in the turned frame); the owner may then turn it by turnAngle
// degrees about turnAxis; the draw scales every position by scale. Paths
// are relative to the data folder and spelled as the game asks for them
// (the resource caches and header dumps key on that spelling); fileName()
// gives the file's own name, with single slashes.

#include <string>

#include <glm/vec3.hpp>

#include "board/GridCell.h"

struct SceneModel {
    const char* model;
    const char* texture;
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    float angle = 0.0f;
    glm::vec3 translation{0.0f};
    float scale = 1.0f;
    glm::vec3 turnAxis{0.0f, 0.0f, 1.0f};
    float turnAngle = 0.0f;  // 0: the owner does not turn it
};

// The path with every doubled slash made single: the name of the file the
// generator writes.
inline std::string fileName(const char* path) {
    std::string name(path);
    for (std::string::size_type at = name.find("//"); at != std::string::npos; at = name.find("//", at)) {
        name.erase(at, 1);
    }
    return name;
}

namespace sceneModels {

// The block's two cubes, unturned, unmoved and unscaled: the token places
// each on its cell with a matrix of its own. Rock is the same mesh's other
// skin.
inline const SceneModel cube{"models//cube//cube.md2", "textures//woodNew2.tga"};
inline const char* const rockTexture = "textures//rocks2.tga";

// A board tile, stood up by +90 degrees about x; translationOnCell puts it
// on its cell. Its texture depends on the square's type.
inline const SceneModel tile{"models//cube//square.md2", "textures//stone.tga", {1.0f, 0.0f, 0.0f}, 90.0f};
inline const char* const fireTileTexture = "textures//fire.tga";
inline const char* const waterTileTexture = "textures//water3.tga";
inline const char* const changeTileTexture = "textures//stoneTransparent.tga";

// The goal's flag, on the goal cell's centre, turned 60 degrees about its own
// z axis, which the load's -90 degrees about x has made vertical.
inline const SceneModel flag{"models//flag//flag.md2", "models//flag//flag2.tga",
                             {1.0f, 0.0f, 0.0f},       -90.0f,
                             glm::vec3(0.0f),          0.1f,
                             {0.0f, 0.0f, 1.0f},       60.0f};
// The change tile's marker, 1.5 units below the plane of the square origins.
inline const SceneModel changeMarker{
    "models//change3.md2", "textures//woodStone.tga", {1.0f, 0.0f, 0.0f}, -90.0f, glm::vec3(0.0f, 0.0f, -1.5f), 0.08f};

// The hint's arrow, flat on the board plane and pointing towards +x,
// unturned and unscaled: the game lays it on a cell and turns it about y
// with a matrix of its own.
inline const SceneModel hintArrow{"models//hintArrow.md2", "textures//hintArrow.tga"};

inline const SceneModel bird{"models//bird//bird_final.md2",
                             "models//bird//bird_final.tga",
                             {1.0f, 0.0f, 0.0f},
                             -90.0f,
                             glm::vec3(20.0f, 0.0f, 20.0f),
                             0.005f};
inline const SceneModel worldSphere{"models//damSphere4.md2",     "textures//20071003_staudamm_3_v.tga",
                                    {1.0f, 0.0f, 0.0f},           60.0f,
                                    glm::vec3(50.0f, 0.0f, 0.0f), 7.0f,
                                    {0.0f, 1.0f, 0.0f},           180.0f};

// The scenery beside the board.
inline const SceneModel fireSquare{tile.model, fireTileTexture, tile.axis, tile.angle, glm::vec3(-5.0f, 0.0f, 0.0f),
                                   tile.scale};
inline const SceneModel plant{"models//modelpack9//plant2//plant2.md2",
                              "models//modelpack9//plant2//plant2.tga",
                              {1.0f, 0.0f, 0.0f},
                              -90.0f,
                              glm::vec3(35.0f, -25.0f, 0.0f),
                              0.1f};
inline const SceneModel fountain{"models//modelpack5//fountain//fountan2.md2",
                                 "models//modelpack5//fountain//fountan2.tga",
                                 {1.0f, 0.0f, 0.0f},
                                 -90.0f,
                                 glm::vec3(30.0f, -6.0f, 0.0f),
                                 0.04f};

}  // namespace sceneModels

// Loads placed into model (an Md2Model or Md2StaticModel), with its own
// texture and translation unless given others, then turns it as its owner does.
template <class Model>
void loadPlaced(Model& model, const SceneModel& placed, const char* texture, const glm::vec3& translation) {
    model.load(placed.model, texture, placed.axis, placed.angle, translation, placed.scale);
    if (placed.turnAngle != 0.0f) model.rotate(placed.turnAngle, placed.turnAxis);
}

template <class Model>
void loadPlaced(Model& model, const SceneModel& placed) {
    loadPlaced(model, placed, placed.texture, placed.translation);
}

// The load's translation for a model that stands on cell (x, z): the cell's
// origin carried into the frame a quarter turn about x makes (world z lands
// on that frame's y, negated for -90 degrees), plus the model's own offset.
// In whole units, so the squares land exactly on their cells.
inline glm::vec3 translationOnCell(const SceneModel& placed, int x, int z) {
    const int frameY = placed.angle > 0.0f ? cellPitch * z : -cellPitch * z;
    return glm::vec3(static_cast<float>(cellPitch * x), static_cast<float>(frameY), 0.0f) + placed.translation;
}
