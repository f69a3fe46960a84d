#pragma once
// Key-frame timing: every model plays its frames in a loop at ten frames per
// second. Times are in seconds. A model with fewer than two frames has
// nothing to play and keeps showing frame 0.

#include <cstdint>

constexpr double md2FrameDuration = 0.1;

// Where an animation stands after one step, and the blend that shows it.
struct Md2AnimationStep {
    std::int32_t currentFrame = 0;
    double frameTime = 0.0;  // seconds spent in currentFrame
    std::int32_t nextFrame = 0;
    float fraction = 0.0f;  // of the way from currentFrame to nextFrame
};

// Advances by dt from (currentFrame, frameTime):
//
//   frameTime > duration   n whole frames pass; currentFrame + n wraps modulo
//                          numFrames past the last frame; frameTime -= n × duration
//   frameTime <= duration  stays in currentFrame (exactly one duration blends
//                          fully into the next frame)
//   next frame             currentFrame + 1, or 0 after the last frame
//
// A currentFrame outside the model (left by a load with fewer frames) stays
// until the next whole frame brings it back through the modulo. A dt that is
// not finite advances nothing.
Md2AnimationStep advanceMd2Animation(std::int32_t numFrames, std::int32_t currentFrame, double frameTime, double dt);
