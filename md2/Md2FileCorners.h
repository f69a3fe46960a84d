#pragma once
// A model file's first frame as the draws feed it to OpenGL (Md2Corners.h):
// what a model that never animates keeps in its static buffers.

#include <cstdint>
#include <optional>
#include <vector>

#include "md2/Md2Corners.h"
#include "md2/Md2Model.h"

struct Md2FileCorners {
    Md2CornerLayout layout;
    std::vector<float> block;
    std::vector<std::uint32_t> order;
};

// The corners of modelPath's first frame at scale, by the same arithmetic as
// a streamed draw; none for a file without a pose (no frames), which shows
// nothing. nullopt when the file cannot be read or is not a sound MD2 file.
std::optional<Md2FileCorners> readMd2FileCorners(const char* modelPath, float scale, Md2HeaderDump dump);
