#pragma once
// Key frames to a pose: decoding one frame and blending two. A decoded
// position is the packed byte times the frame's scale plus its translate,
// per component, in single precision; nothing is flipped here (drawing
// negates y). Normal indices must be below md2NormalCount, as checkMd2File
// guarantees for frames it passed.

#include <cstdint>

#include "md2/Md2Format.h"

void decodeMd2Frame(const Md2Frame& frame, std::int32_t numVertices, Md2Vertex* pose);

// position = (1 - fraction) × from + fraction × to; the normal is the one of
// `to`, neither blended nor renormalised.
void blendMd2Frames(const Md2Frame& from, const Md2Frame& to, float fraction, std::int32_t numVertices,
                    Md2Vertex* pose);
