#pragma once
// Turns the real time between display frames into whole game steps of a fixed length,
// so the game plays at the same speed on a 30, 60 or 144 Hz screen and on a machine that
// cannot keep up: a frame runs as many steps as fit in the time that passed (none on a
// fast screen between two steps), and the part of a step left over waits for the next
// frame. A stall (a breakpoint, a hidden page, a slow load) runs at most `maxSteps`
// steps and forgets the rest, rather than fast-forwarding the game to catch up.
//
// Only the window and the page run on it; headless runs advance one step per frame
// on the virtual clock, whatever the wall clock says.

namespace eng {

class FixedStepClock {
public:
    static constexpr unsigned kDefaultMaxSteps = 4;  // a 15 frames a second machine still plays at full speed

    explicit FixedStepClock(double step = 1.0 / 60, unsigned maxSteps = kDefaultMaxSteps);
    // How many steps the frame after `elapsed` seconds of real time runs.
    unsigned advance(double elapsed);
    // The real time already counted towards the next step, in seconds.
    double remainder() const { return remainder_; }
    double step() const { return step_; }
    // Starts over with steps of `seconds` (and nothing counted yet).
    void restart(double seconds);

private:
    double step_;
    unsigned maxSteps_;
    double remainder_;
};

}  // namespace eng
