#pragma once
// The tiles of one board drawn in a few instanced draws instead of one draw
// each: every tile shows the one tile mesh, so a tile is no more than its
// model matrix and texture. The matrices wait in a static buffer in grid
// order, opaque tiles first; the main pass draws a run of one texture at a
// time, the depth pass all of them at once. The programs are the
// game's own toon and depth shaders with the model matrix read per instance
// instead of per draw, so every vertex lands where the per-tile draw puts it.
//
// Where the context cannot draw instanced, or the programs cannot be built,
// ready() stays false and the level draws tile by tile.

#include <GL/glew.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "md2/Md2StaticMesh.h"

class Square;

class TileBatch {
public:
    struct Programs {
        GLuint toon = 0;
        GLuint depth = 0;
        GLint toonColorTexture = -1;
    };
    // Built on first use, quietly, and kept for the process; both 0 when
    // the context cannot draw instanced or a program fails to build.
    static const Programs& programs();

    TileBatch() = default;
    TileBatch(const TileBatch&) = delete;
    TileBatch& operator=(const TileBatch&) = delete;
    ~TileBatch();

    // From the board's squares in grid order; those without a tile are left
    // out. Not ready when the tiles do not all share one mesh.
    void build(const std::vector<const Square*>& squares);
    bool ready() const { return instanceBuffer != 0; }

    // programs().toon or programs().depth must be current, with the frame's
    // uniforms. Opaque and see-through groups as the main pass splits them.
    void drawOpaque() const;
    void drawSeeThrough() const;
    void drawDepth() const;

private:
    struct Group {
        GLuint texture;
        bool seeThrough;
        GLint firstInstance;
        GLsizei instanceCount;
    };
    void drawInstances(GLint firstInstance, GLsizei instanceCount, bool withSurface) const;
    void release();

    std::shared_ptr<const Md2StaticMesh> mesh;
    GLuint instanceBuffer = 0;
    std::vector<Group> groups;
    GLsizei tileCount = 0;
};
