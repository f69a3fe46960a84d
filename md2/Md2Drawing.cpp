/*
 * Binds one buffer of corners and one of 32-bit indices, and points each present vertex input at
 * its array's float offset. The stride is 0 because the arrays are tightly packed. The requested
 * index ranges are then drawn, and afterwards the inputs are disabled and both buffers unbound, so
 * no binding carries over to the next draw.
 */
#include "md2/Md2Drawing.h"

#include <cstdint>
#include <vector>

namespace {

void bindCornerInputs(GLuint cornerBuffer, GLuint indexBuffer, std::initializer_list<Md2CornerInput> inputs) {
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (const Md2CornerInput& input : inputs) {
        if (input.location < 0) continue;
        const auto location = static_cast<GLuint>(input.location);
        glEnableVertexAttribArray(location);
        // With a buffer bound, the pointer argument is a byte offset into it, so the array's float
        // offset is multiplied by the float size.
        glVertexAttribPointer(location, input.components, GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>(input.offsetInFloats * sizeof(float)));
    }
}

void unbindCornerInputs(std::initializer_list<Md2CornerInput> inputs) {
    for (const Md2CornerInput& input : inputs) {
        if (input.location >= 0) glDisableVertexAttribArray(static_cast<GLuint>(input.location));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Byte offset into the bound index buffer: a range starting at index 6 begins 24 bytes in.
const void* indexOffset(std::size_t first) {
    return reinterpret_cast<const void*>(first * sizeof(std::uint32_t));
}

}  // namespace

void drawMd2Corners(GLuint cornerBuffer, GLuint indexBuffer, std::size_t indexCount,
                    std::initializer_list<Md2CornerInput> inputs) {
    // The count-only form is a single range that covers every index from 0.
    const Md2IndexRange whole{0, indexCount};
    drawMd2Corners(cornerBuffer, indexBuffer, &whole, 1, inputs);
}

void drawMd2Corners(GLuint cornerBuffer, GLuint indexBuffer, const Md2IndexRange* ranges, std::size_t rangeCount,
                    std::initializer_list<Md2CornerInput> inputs) {
    // Returning before any binding means an empty list of ranges changes no OpenGL state.
    if (rangeCount == 0) return;
    bindCornerInputs(cornerBuffer, indexBuffer, inputs);
#ifndef __EMSCRIPTEN__
    // WebGL 2 has no call for several ranges; the desktop draws them in one.
    if (rangeCount > 1) {
        // Grown once to the most ranges any view needs, so a frame allocates nothing.
        static std::vector<GLsizei> counts;
        static std::vector<const void*> offsets;
        // Clearing keeps the capacity, so after the largest call so far the vectors only refill.
        counts.clear();
        offsets.clear();
        for (std::size_t i = 0; i < rangeCount; ++i) {
            counts.push_back(static_cast<GLsizei>(ranges[i].count));
            offsets.push_back(indexOffset(ranges[i].first));
        }
        glMultiDrawElements(GL_TRIANGLES, counts.data(), GL_UNSIGNED_INT, offsets.data(),
                            static_cast<GLsizei>(rangeCount));
        unbindCornerInputs(inputs);
        return;
    }
#endif
    // On WebGL, and on the desktop for a single range, each range is drawn with its own call.
    for (std::size_t i = 0; i < rangeCount; ++i) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(ranges[i].count), GL_UNSIGNED_INT,
                       indexOffset(ranges[i].first));
    }
    unbindCornerInputs(inputs);
}
