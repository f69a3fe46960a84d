#pragma once
// The game's shaders are written once, in GLSL 1.30. A WebGL 2 context
// compiles only GLSL ES 3.00, which differs from them in its version line
// and in wanting a default precision for floats and samplers in fragment
// shaders; everything else the shaders use is common to both. Plain text
// work, free of GL, so the rewrite is tested without a context.

#include <string>
#include <string_view>

// The first lines a GLSL ES 3.00 shader of the game starts with: the version,
// then high precision for floats and 2D samplers (the shadow map's depths
// and the light's distances need more than the medium default some mobile
// compilers give).
extern const char* const glslEsHeader;

// source with its leading "#version" line replaced by glslEsHeader, or with
// the header put before its first line when it has no version line.
std::string toGlslEs(std::string_view source);
