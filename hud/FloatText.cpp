#include "hud/FloatText.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace floatTextFallback {

std::string shortestText(float value) {
    // Nine significant digits always read back as the same float; fewer
    // often do, and the first that does is the shortest %g gives.
    constexpr int maxDigits = 9;
    char buffer[32];
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

std::optional<float> fromField(std::string_view field) {
    // strtof also takes what from_chars refuses: leading white space, a
    // leading plus sign, hexadecimal.
    if (field.empty() || field.front() == '+' || field.find_first_of(" \t\n\v\f\rxX") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string text(field);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    if (errno == ERANGE || end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

}  // namespace floatTextFallback

#if defined(__cpp_lib_to_chars)

std::string shortestFloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<float> floatFromField(std::string_view field) {
    float value = 0.0f;
    const auto [end, status] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (status != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

#else

std::string shortestFloatText(float value) {
    return floatTextFallback::shortestText(value);
}

std::optional<float> floatFromField(std::string_view field) {
    return floatTextFallback::fromField(field);
}

#endif
