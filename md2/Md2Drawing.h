#pragma once
// What every MD2 draw shares, streamed or static: the draw of a model's
// distinct corners (laid out as Md2Corners.h says) by its triangles'
// indices.

#include <GL/glew.h>

#include <cstddef>
#include <initializer_list>

#include "md2/Md2TriangleRuns.h"

// One vertex input of a draw: where its array starts in the buffer.
struct Md2CornerInput {
    GLint location;
    GLint components;
    std::size_t offsetInFloats;
};

// Draws indexCount 32-bit indices from indexBuffer as triangles of the
// corners in cornerBuffer. A program without one of the inputs reports
// location -1; that input is skipped instead of raising an OpenGL error on
// every draw.
void drawMd2Corners(GLuint cornerBuffer, GLuint indexBuffer, std::size_t indexCount,
                    std::initializer_list<Md2CornerInput> inputs);
// The same for the indices in ranges[0, rangeCount) only, in one call where
// the context has one for several ranges.
void drawMd2Corners(GLuint cornerBuffer, GLuint indexBuffer, const Md2IndexRange* ranges, std::size_t rangeCount,
                    std::initializer_list<Md2CornerInput> inputs);
