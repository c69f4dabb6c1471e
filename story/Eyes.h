#pragma once
// Characters blink: their closed-eye overlay "yanpi" flashes now and then.

namespace eng {
class Node;
}

// Starts the blinking of the figure's "yanpi"; a figure without one stays as it is.
void startBlinking(eng::Node* figure);
