#pragma once
// The distinct corners of one model file at one scale, as its first frame
// poses them, and its triangles' indices, in static buffers: parsed once,
// uploaded once, and drawn by every object that shows that file at that
// scale (every tile of every board shares one). Immutable once built; lives
// as long as the process, like the textures and programs the resource
// manager keeps.

#include <GL/glew.h>

#include <cstddef>
#include <glm/glm.hpp>
#include <memory>

#include "md2/Md2Corners.h"
#include "md2/Md2TriangleRuns.h"

class Md2StaticMesh {
public:
    // The mesh of modelPath at scale, built on first use, which writes the
    // header dump as a model load does. nullptr when the file cannot be read
    // or is not a sound MD2 file; a later call tries again.
    static std::shared_ptr<const Md2StaticMesh> shared(const char* modelPath, float scale);

    Md2StaticMesh(GLuint corners, GLuint elements, Md2CornerLayout layout, std::size_t elementCount,
                  Md2TriangleRuns runs);
    Md2StaticMesh(const Md2StaticMesh&) = delete;
    Md2StaticMesh& operator=(const Md2StaticMesh&) = delete;

    // The same inputs and uniforms as Md2Model's draws; program must be current.
    void draw(GLuint program, GLuint texture, const glm::mat4& modelMatrix) const;
    void drawDepth(GLuint program, const glm::mat4& modelMatrix) const;
    // draw, of the triangles that can reach a pixel when the world goes to
    // clip space by clipFromWorld. view is what the caller keeps of this
    // mesh's last view, so that an unchanged view costs nothing and a frame
    // allocates nothing.
    void drawInView(GLuint program, GLuint texture, const glm::mat4& modelMatrix, const glm::mat4& clipFromWorld,
                    Md2ViewRanges& view) const;

    const Md2CornerLayout& layout() const { return cornerLayout; }
    GLuint vertexBuffer() const { return cornerBuffer; }
    GLuint elementBuffer() const { return indexBuffer; }
    std::size_t indices() const { return indexCount; }

private:
    void drawRanges(GLuint program, GLuint texture, const glm::mat4& modelMatrix, const Md2IndexRange* ranges,
                    std::size_t rangeCount) const;

    GLuint cornerBuffer;
    GLuint indexBuffer;
    Md2CornerLayout cornerLayout;
    std::size_t indexCount;
    Md2TriangleRuns triangleRuns;
};
