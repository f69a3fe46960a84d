/*
 * Sets the browser page's controls element from html through inline JavaScript; desktop builds
 * ignore the html.
 */
#include "platform/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

// A page without an element of that id is left unchanged.
void showControlsOnPage(const std::string& html) {
#ifdef __EMSCRIPTEN__
    // clang-format off
    EM_ASM({
        var line = document.getElementById('controls');
        if (line) line.innerHTML = UTF8ToString($0);
    }, html.c_str());
    // clang-format on
#else
    (void)html;
#endif
}
