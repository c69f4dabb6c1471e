#pragma once
// Rubbing a tool over a layer wears it away a little on every move event:
// the laser over the stone, the dryer over the liquid, the sander over the
// dust. Progress lives in the layer's own opacity, so it carries over from one
// drag to the next.

#include <cstdint>

#include "engine/scene/Node.h"

namespace workshop {

// One move event over the layer: its opacity drops by `perEvent`, and at
// `perEvent` or below it goes to 0. True on the event that wears it through.
bool wearAway(eng::Node* layer, uint8_t perEvent);
// How far the wearing has come, 0 (untouched) to 100 (worn through).
float wornPercent(const eng::Node* layer);
// What shows through a worn layer: opaque exactly as far as the layer is gone.
void revealUnder(const eng::Node* layer, eng::Node* revealed);

}  // namespace workshop
