#pragma once
// The finish: a sparkle over the piece, then the confirmation popup over the
// whole scene (not inside the workshop, so it stays above the tools).
//
//     {XIANGLIAN_DONE, Finish{.piece = "xianglian"}},

#include "workshops/StepTable.h"

// Opens the confirmation popup showing the finished piece. The story's screens
// sit above the workshops, so the top wires it in at launch.
using ConfirmationOpener = void (*)(eng::Node* piece);
void setConfirmationOpener(ConfirmationOpener opener);

struct Finish {
    const char* piece = "";
    const char* particle = "ygt_1/shanguang.plist";  // null: none (the workshop plays its own)

    void enter(WorkshopView& shop) const;

    static constexpr StepHooks<Finish> hooks{.enter = &Finish::enter};
};
