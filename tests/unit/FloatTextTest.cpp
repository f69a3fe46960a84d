#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <string>
#include <system_error>

#include "hud/FloatText.h"

namespace {

// The stand-ins must read and write floats as <charconv> does, which the
// native build uses: the same fields taken and refused, the same values.
TEST(FloatText, FallbackReadsFieldsAsFromChars) {
    const char* const fields[] = {"1",    "-2.5", "1e3",  ".5",  "5.",         "0.1",  "+1",   " 1",    "1 ",
                                  "0x10", "abc",  "",     "1e",  "-",          "1.5f", "1e50", "-1e50", "3.4028235e38",
                                  "inf",  "1,5",  "1e-3", "--1", "12345678.9", "1e+5", "-+1",  "1e+-5"};
    for (const char* text : fields) {
        const std::string field(text);
        float expected = 0.0f;
        const auto [end, status] = std::from_chars(field.data(), field.data() + field.size(), expected);
        const bool taken = status == std::errc() && end == field.data() + field.size();
        const std::optional<float> read = floatTextFallback::fromField(field);
        EXPECT_EQ(read.has_value(), taken) << '"' << field << '"';
        if (read && taken) {
            EXPECT_EQ(*read, expected) << '"' << field << '"';
        }
    }
}

// Shortest text: reads back as the same float and is no longer than
// to_chars's shortest.
TEST(FloatText, FallbackWritesTheShortestTextThatReadsBack) {
    const float values[] = {0.0f,  1.0f,    -1.0f,   0.1f,    1.0f / 3.0f, 1e-7f, 123456.78f,
                            16.5f, 1024.0f, FLT_MAX, FLT_MIN, -0.015625f,  7e22f};
    for (float value : values) {
        const std::string text = floatTextFallback::shortestText(value);
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        const std::string reference(buffer, result.ptr);
        EXPECT_EQ(floatTextFallback::fromField(text), value) << text;
        EXPECT_LE(text.size(), reference.size()) << text << " against " << reference;
    }
}

}  // namespace
