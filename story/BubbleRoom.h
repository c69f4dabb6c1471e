#pragma once
// Keeps speech bubbles whole on the screen. When a banner lifts the scene's
// layer (or a screen shape leaves a layout's top above the window), a bubble
// whose top would leave the window is lowered just enough to stay whole, and
// goes back to its place when the room returns. Growing and shrinking bubbles
// are measured at their full size, so a bubble never jumps as it grows.

#include <string>
#include <vector>

namespace eng {
class Node;
}

// Watches the bubbles named `names` directly under `layout`, every frame, for as long as `view` lives.
void keepBubblesInRoom(eng::Node* view, eng::Node* layout, std::vector<std::string> names);
