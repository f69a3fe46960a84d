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
#ifdef __EMSCRIPTEN__
    // The page's console shows whole lines only, and an open line would stay
    // unseen until some later line end, which may never come: there each
    // text is a line of its own.
    if (!text.empty() && text.back() != '\n') {
        printMessage(text);
        return;
    }
#endif
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    if (!text.empty()) lineOpen = text.back() != '\n';
}

void endOpenLine() {
    if (lineOpen) printMessage("");
}
