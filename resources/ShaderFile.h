#pragma once
// The limit every shader source file is read within (resources/WholeFile.h):
// far more than any shader of the game holds.

#include <cstddef>

constexpr std::size_t maxShaderFileBytes = 1 << 20;
