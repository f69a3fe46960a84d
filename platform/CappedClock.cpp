/*
 * Adds up clamped source steps: with maxStep 0.1, readings 5, 5.05 and 9 give 0, 0.05 and 0.15.
 */
#include "platform/CappedClock.h"

#include <algorithm>

double CappedClock::read(double sourceSeconds) {
    if (started) time += std::clamp(sourceSeconds - lastSource, 0.0, maxStep);
    started = true;
    lastSource = sourceSeconds;
    return time;
}
