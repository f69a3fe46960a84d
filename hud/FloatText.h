#pragma once
// Floats as text and back, for the font metrics file: the shortest text that
// reads back as the same float, and a whole field read as <charconv>'s
// from_chars reads it (general format: no sign but minus, no hex, no white
// space), the same in every locale. Where the C++ library lacks
// floating-point <charconv> (Emscripten 3.1.6's libc++), the C library's
// conversions stand in, in the "C" locale that the game never leaves.

#include <optional>
#include <string>
#include <string_view>

std::string shortestFloatText(float value);
// The field's float, or nothing when the field is not one float as a whole
// or lies out of a float's range.
std::optional<float> floatFromField(std::string_view field);

// The stand-ins, built everywhere so that tests hold them against <charconv>.
namespace floatTextFallback {
std::string shortestText(float value);
std::optional<float> fromField(std::string_view field);
}  // namespace floatTextFallback
