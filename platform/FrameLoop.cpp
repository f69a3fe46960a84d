#include "platform/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {

// The browser calls back long after runFrameLoop has returned.
std::function<bool()> webFrame;
std::function<void()> webFinish;

void runWebFrame() {
    if (webFrame()) return;
    emscripten_cancel_main_loop();
    webFinish();
}

}  // namespace

void runFrameLoop(std::function<bool()> frame, std::function<void()> finish) {
    webFrame = std::move(frame);
    webFinish = std::move(finish);
    // 0 frames per second: at the browser's own pace, in its animation frames.
    emscripten_set_main_loop(runWebFrame, 0, 0);
}

#else

void runFrameLoop(std::function<bool()> frame, std::function<void()> finish) {
    while (frame()) {
    }
    finish();
}

#endif
