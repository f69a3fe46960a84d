/*
 * Steps a looping key-frame animation by dt. Whole frames that have passed go into the frame index
 * and the leftover time stays in frameTime; the blend fraction and the following frame are then
 * worked out from these.
 */
#include "md2/Md2Animation.h"

#include <cmath>

Md2AnimationStep advanceMd2Animation(std::int32_t numFrames, std::int32_t currentFrame, double frameTime, double dt) {
    Md2AnimationStep step;
    if (numFrames < 2) return step;

    const std::int32_t last = numFrames - 1;
    step.currentFrame = currentFrame;
    const double advanced = frameTime + dt;
    // Testing advanced / duration rejects an infinite or NaN dt, and the old frameTime is kept.
    step.frameTime = std::isfinite(advanced / md2FrameDuration) ? advanced : frameTime;
    if (step.frameTime > md2FrameDuration) {
        // Counted in double: a long stall would overflow an int frame count.
        const double passed = std::floor(step.frameTime / md2FrameDuration);
        // Example: numFrames 4, currentFrame 3, frameTime 0.25 gives passed 2 and reached 5, past
        // last 3, so the frame becomes 1 and frameTime 0.05.
        const auto wrapped = static_cast<std::int64_t>(std::fmod(passed, numFrames));
        const std::int64_t reached = static_cast<std::int64_t>(currentFrame) + wrapped;
        step.currentFrame = static_cast<std::int32_t>(reached <= last ? reached : reached % numFrames);
        step.frameTime -= passed * md2FrameDuration;
        // Only rounding after an enormous step can leave the frame's span.
        if (step.frameTime < 0.0 || step.frameTime > md2FrameDuration) step.frameTime = 0.0;
    }
    step.fraction = static_cast<float>(step.frameTime / md2FrameDuration);
    step.nextFrame = step.currentFrame + 1 > last ? 0 : step.currentFrame + 1;
    return step;
}
