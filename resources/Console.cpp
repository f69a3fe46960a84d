#include "resources/Console.h"

#include <cstdio>

namespace {
bool lineOpen = false;
}

void printMessage(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    lineOpen = false;
}

void printRaw(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    if (!text.empty()) lineOpen = text.back() != '\n';
}

void endOpenLine() {
    if (lineOpen) printMessage("");
}
