#pragma once
// What the promotion panels share besides their slots: how they come and go,
// the spinner following the slot that waits, and short timed steps.

#include <functional>
#include <initializer_list>

#include "engine/scene/Node.h"

namespace promoted {

// From one window width off to the left, back-out eased into place in 0.5 s.
void slideInFromLeft(eng::Node* panel);
// After `delay` seconds, back-in eased to (x, 0) in 0.5 s, then removed.
void slideOutAndRemove(eng::Node* panel, float x, double delay = 0);
// Shows the spinner over the slot (they need not share a parent).
void moveSpinnerOnto(eng::Node* spinner, eng::Node* slot);
// Runs `step` on the owner's clock after `seconds`; it dies with the owner.
void after(eng::Node* owner, double seconds, std::function<void()> step);
// Runs `step` every `seconds` until the owner stops the action tagged `tag`.
void every(eng::Node* owner, double seconds, int tag, std::function<void()> step);

// While `offline`, a friendly line in the player's language says there is no connection, centred
// over the slots under `slots`, and the spinners hide; once the list has come it goes again.
void sayOffline(eng::Node* slots, bool offline, std::initializer_list<eng::Node*> spinners);

}  // namespace promoted
