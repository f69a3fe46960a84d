/*
 * Tests CappedClock, which turns readings of a source clock into a time that starts at zero. Each
 * step of the source advances that time, clamped to no more than the cap and no less than zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/CappedClock.h"

namespace {

struct ClockCase {
    const char* what;
    std::vector<double> source;    // successive readings of the source clock
    std::vector<double> expected;  // what the capped clock reads at each
};

TEST(CappedClock, FollowsTheSourceButStepsAtMostTheCap) {
    const ClockCase cases[] = {
        {"frames at 60 a second pass as they are", {12.0, 12.016, 12.033, 12.05}, {0.0, 0.016, 0.033, 0.05}},
        {"a step of exactly the cap", {1.0, 1.1}, {0.0, 0.1}},
        {"two seconds hidden count as one capped step", {3.0, 3.02, 5.02, 5.04}, {0.0, 0.02, 0.12, 0.14}},
        {"slow frames: each capped, none lost to the next", {0.0, 0.25, 0.5, 0.75}, {0.0, 0.1, 0.2, 0.3}},
        {"a source that steps back does not turn time back", {2.0, 1.5, 1.6}, {0.0, 0.0, 0.1}},
        {"a source standing still", {4.0, 4.0, 4.0}, {0.0, 0.0, 0.0}},
    };
    for (const ClockCase& c : cases) {
        // With a cap of 0.1, readings 3.0, 3.02 and 5.02 give 0, 0.02 and 0.12, so the two-second
        // jump adds only 0.1. A backward step adds nothing, but the next forward step is measured
        // from it.
        CappedClock clock(0.1);
        for (std::size_t i = 0; i < c.source.size(); ++i) {
            EXPECT_NEAR(clock.read(c.source[i]), c.expected[i], 1e-9) << c.what << ", reading " << i;
        }
    }
}

}  // namespace
