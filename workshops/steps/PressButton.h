#pragma once
// A button the step waits for: the bracelet's crusher's start and stop, the
// brooch's oven door and its "ok". A pointing hand taps on it; the press
// counts when the finger lets go, wherever the finger is by then. A button
// whose picture is smaller than what the player takes for it (the oven door
// lying open) names a wider place that also presses it.
//
//     {SHOUZHUO_START_CRUSHER, PressButton{.button = "sui/kai", .next = SHOUZHUO_CRUSH}},

#include "workshops/StepTable.h"

struct PressButton {
    const char* button = "";
    bool guide = true;       // the tapping hand on the button while the step waits
    const char* sound = "";  // played on the press
    int next = 0;
    // Besides the button's picture, where a touch presses it (null: nowhere else).
    bool (*reach)(const WorkshopView& shop, eng::Node* button, eng::Vec2 point) = nullptr;

    void enter(WorkshopView& shop) const;
    void pressed(WorkshopView& shop) const;
    bool presses(WorkshopView& shop, eng::Node* button, eng::Vec2 point) const;

    static constexpr StepHooks<PressButton> hooks{
        .enter = &PressButton::enter, .pressed = &PressButton::pressed, .presses = &PressButton::presses};
};
