#pragma once
// One model file read, checked and copied into its tables once for every
// model that shows it: the flags of all the boards' goals share one, the
// markers of all their change tiles another. Never written once read, and
// kept for the rest of the run: the files the game reads do not change
// under it. Each model keeps only its own pose, animation and placement.

#include <cstdint>
#include <memory>
#include <string>

#include "md2/Md2Corners.h"
#include "md2/Md2File.h"

class Md2SharedFile {
public:
    // The file at modelPath as this run first read it (the path spelled the
    // same); nullptr when it cannot be read or is not a sound MD2 file, in
    // which case a later call tries again.
    static std::shared_ptr<Md2SharedFile> shared(const char* modelPath);

    std::string bytes;
    Md2File file;
    Md2CornerIndex corners;
};
