#pragma once
// The frame benchmark's yardstick: the game's scene on its current board
// drawn the way a hand-tuned renderer would, by the bench's own code. Every
// static model in a static buffer made once: the board's tiles moved into
// world space and merged per texture, the cube, the world sphere. The
// animated models (the bird, the flags and change models) blended by the
// game's update and uploaded together once a frame, which both passes draw
// from. The game's toon and depth programs for the scene, the backdrop's
// for the sky; blending only for see-through tiles. No display.

#include <GL/glew.h>

#include <cstddef>
#include <vector>

#include "md2/Md2Corners.h"

class Application;
class Md2Model;
struct SceneModel;

class ReferenceFrame {
public:
    // The application's scene as it stands: its board, block, bird and sphere.
    explicit ReferenceFrame(Application& application);
    ~ReferenceFrame();
    ReferenceFrame(const ReferenceFrame&) = delete;
    ReferenceFrame& operator=(const ReferenceFrame&) = delete;

    // The game's update, then the shadow pass, the main pass and the swap.
    void frame();

private:
    // A range of indices in a buffer pair, drawn with one texture and one
    // model matrix (identity for the merged board).
    struct Part {
        GLuint texture;
        bool seeThrough;
        std::size_t firstIndex;
        std::size_t indexCount;
    };
    struct Mesh {
        GLuint corners = 0;
        GLuint indices = 0;
        Md2CornerLayout layout;
        std::vector<Part> parts;
    };
    struct Animated {
        const Md2Model* model;
        std::size_t firstFloat;
        Md2CornerLayout layout;
        std::size_t firstIndex;
    };

    static Mesh staticMesh(const SceneModel& model, GLuint texture);
    void buildBoard();
    void streamAnimated();
    void bindMesh(const Mesh& mesh, std::size_t cornerFloatOffset, const Md2CornerLayout& layout,
                  bool withSurface) const;
    void drawParts(const Mesh& mesh, bool seeThrough, bool withSurface) const;
    void drawAnimated(bool withSurface) const;
    void drawCubes(bool withSurface) const;
    void setModel(GLuint program, const float* matrix) const;

    Application& application;
    GLuint toon;
    GLuint depth;
    GLuint sky;
    Mesh board;
    Mesh cube;
    Mesh sphere;
    Mesh animatedStream;
    std::vector<Animated> animated;
    std::vector<float> streamBlock;
    std::vector<std::uint32_t> streamIndices;
};
