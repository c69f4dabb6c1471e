// The window and the page turn real time into whole steps of 1/60 s: the same game speed
// on every display rate, a stall that does not fast-forward, the part of a step kept.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/FixedStepClock.h"

using namespace eng;

namespace {

struct Rate {
    // A double, so that 1 / hertz below is not an integer division giving 0.
    double hertz;
    std::vector<unsigned> firstSteps;  // steps of the first frames
};

// Takes the clock by reference, so a second call goes on from the time the first one left over.
std::vector<unsigned> stepsOf(FixedStepClock& clock, double frameTime, size_t frames) {
    std::vector<unsigned> steps;
    for (size_t i = 0; i < frames; ++i) steps.push_back(clock.advance(frameTime));
    return steps;
}

}  // namespace

TEST(FixedStepClock, EveryDisplayRateRunsSixtyStepsASecond) {
    // A new clock already holds half a step. At 144 Hz a frame adds 60/144, about 0.417 of a step:
    // 0.917 runs none, 1.333 runs one and keeps 0.333, 0.75 runs none, 1.167 runs one.
    const std::vector<Rate> rates = {
        {30, {2, 2, 2, 2}},  {50, {1, 1, 2, 1, 1, 1}}, {60, {1, 1, 1, 1}},
        {90, {1, 0, 1, 1, 0, 1}}, {120, {1, 0, 1, 0}}, {144, {0, 1, 0, 1, 0, 1}},
    };
    for (const Rate& rate : rates) {
        FixedStepClock clock;
        auto first = stepsOf(clock, 1 / rate.hertz, rate.firstSteps.size());
        EXPECT_EQ(first, rate.firstSteps) << rate.hertz << " Hz";
        unsigned total = 0;
        for (unsigned s : first) total += s;
        // Plays only the rest of the ten seconds: at 30 Hz, 300 frames less the 4 already run.
        for (unsigned s : stepsOf(clock, 1 / rate.hertz, static_cast<size_t>(rate.hertz * 10) - first.size()))
            total += s;
        EXPECT_EQ(total, 600u) << rate.hertz << " Hz over 10 s";
    }
}

TEST(FixedStepClock, AJitteryDisplayAtTheStepRateRunsOneStepEveryFrame) {
    FixedStepClock clock;
    // The running sum of these errors stays between -0.001 and 0.005 s, within the half step
    // (about 0.0083 s) held at the start. Larger sums would give a frame of no steps or two.
    const double jitter[] = {0.003, -0.004, 0.006, -0.005, 0.0, 0.002, -0.002};
    for (double j : jitter) EXPECT_EQ(clock.advance(1.0 / 60 + j), 1u) << j;
}

TEST(FixedStepClock, AStallRunsAFewStepsAndForgetsTheRest) {
    FixedStepClock clock(1.0 / 60, 4);
    // Three seconds are 180 steps; the limit lets 4 run, and the clock returns to its starting
    // half step.
    EXPECT_EQ(clock.advance(3.0), 4u);
    EXPECT_NEAR(clock.remainder(), 1.0 / 120, 1e-12) << "the backlog is gone";
    EXPECT_EQ(clock.advance(1.0 / 60), 1u) << "and the game goes on at its speed";
    EXPECT_EQ(clock.advance(4.0 / 60), 4u) << "four steps are not a stall yet";
}

TEST(FixedStepClock, ThePartOfAStepLeftOverCountsTowardsTheNext) {
    FixedStepClock clock(0.1);
    EXPECT_EQ(clock.advance(0.03), 0u);  // 0.05 to start with, 0.08 now
    EXPECT_NEAR(clock.remainder(), 0.08, 1e-12);
    EXPECT_EQ(clock.advance(0.03), 1u);
    EXPECT_NEAR(clock.remainder(), 0.01, 1e-12);
    // 0.01 kept plus 0.25 makes 0.26: two steps of 0.1, with 0.06 left.
    EXPECT_EQ(clock.advance(0.25), 2u);
    EXPECT_NEAR(clock.remainder(), 0.06, 1e-12);
}

TEST(FixedStepClock, TimeGoingBackOrNotANumberRunsNoStep) {
    FixedStepClock clock;
    EXPECT_EQ(clock.advance(-1.0), 0u);
    EXPECT_EQ(clock.advance(std::nan("")), 0u);
    // Neither input was added to the kept time; a NaN added once would spoil every later sum.
    EXPECT_NEAR(clock.remainder(), 1.0 / 120, 1e-12);
}
