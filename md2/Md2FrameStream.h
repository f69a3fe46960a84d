#pragma once
// The poses of a frame's animated models (the bird, the flag, the change
// markers), built once and uploaded in one go before the shadow pass, so
// that both passes draw each of them from the same corners. Within a frame
// a pose stands still: nothing animates a model between add() and end(). A
// model drawn outside a frame, or not added to it, streams its own corners
// as it is drawn.

#include <GL/glew.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "md2/Md2Corners.h"
#include "md2/Md2Model.h"
#include "md2/Md2TriangleRuns.h"

class Md2FrameStream {
public:
    // Where one model's corners (laid out as Md2Corners.h says, from
    // firstFloat on) and its indices lie in the frame's buffers.
    struct Placement {
        const Md2Model* model;
        std::size_t firstFloat;
        Md2CornerLayout layout;
        Md2IndexRange indices;
    };

    Md2FrameStream() = default;
    Md2FrameStream(const Md2FrameStream&) = delete;
    Md2FrameStream& operator=(const Md2FrameStream&) = delete;
    // Stops being the stream under way. Its buffers stay with the context,
    // like the other buffers the frame streams through.
    ~Md2FrameStream();

    // Forgets the last frame's models.
    void begin();
    // Builds the model's pose into the frame's block; a model without a pose
    // adds nothing.
    void add(const Md2Model& model);
    // Uploads the frame's block and indices, and makes this stream the one
    // draws find their models in, until end(). Needs the GL context.
    void upload();
    void end();

    // The placement of model in the frame under way; nullptr outside a
    // frame or for a model not added to it.
    static const Placement* placementOf(const Md2Model& model);
    static GLuint cornerBuffer();
    static GLuint indexBuffer();

private:
    std::vector<float> block;
    std::vector<std::uint32_t> indices;
    std::vector<Placement> placements;
    GLuint blockBuffer = 0;
    GLuint orderBuffer = 0;
};
