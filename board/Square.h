#pragma once
// One cell of a board: a scene object that loads and draws the models its
// type code asks for. The square at grid (x, z) has its origin at world
// (cellPitch x, 0, cellPitch z). The type codes are SquareType's; a code
// outside 0..6 is stored and reported but loads nothing. A square owns its
// extra model and releases it when it is destroyed; its tile shares its mesh.

#include <GL/glew.h>

#include "md2/Md2Model.h"
#include "md2/Md2StaticModel.h"
#include "scene/GameObject.h"

class Square : public GameObject {
public:
    Square(int x, int z);
    ~Square() override;
    Square(const Square&) = delete;
    Square& operator=(const Square&) = delete;

    void setType(int newType);
    void update(double dt) override;
    // Both parts in the main pass's order: the extra model, then the tile.
    void render() override;
    // The main pass in two steps: everything opaque before the backdrop, the
    // see-through tile after it, so that the tile blends over the backdrop
    // and the only draws that need blending come last.
    void renderOpaque();
    void renderSeeThrough();
    void renderDepth(GLuint depthProgram);
    // The parts a level draws square by square when it draws its tiles in
    // a batch: the flag or change model, in either pass.
    void renderExtra();
    void renderExtraDepth(GLuint depthProgram);
    // Whether the passes draw a tile here.
    bool drawsTile() const;
    // The texture render() leaves bound: the tile's, else the extra model's;
    // 0 when it draws nothing.
    GLuint textureLeftBound() const;
    // The extra model when the square shows one (it animates); else nullptr.
    const Md2Model* animatedModel() const;

    int gridX;
    int gridZ;
    int type = 0;
    // Shares its mesh with every other tile; loaded only for the drawn types.
    Md2StaticModel tileModel;
    // The goal flag or the change model; loaded only for those two types.
    Md2Model extraModel;
    GLuint program;
    // Whether the tile's texture has see-through texels; set with the type.
    bool seeThroughTile = false;

private:
    bool hasExtraModel() const;
};
