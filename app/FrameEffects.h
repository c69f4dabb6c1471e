#pragma once
// The few effects of the interaction kit that the application frame plays:
// the appear sparkle on the bar's "next", the squash of a tapped bar button,
// the screenshot flash and clearing the guide hands on a scene change. The kit
// sits above the frame, so the top wires them in at launch; unset, they do
// nothing.

#include "engine/scene/Node.h"

struct FrameEffects {
    void (*appear)(eng::Node* node) = nullptr;
    void (*squash)(eng::Node* node, float sx, float sy) = nullptr;
    void (*flash)() = nullptr;
    void (*clearGuides)() = nullptr;
};

void setFrameEffects(FrameEffects effects);
const FrameEffects& frameEffects();
