#pragma once
// Opacity is the state of a workshop's slots and tools. An empty slot waits
// at opacity 1: nobody sees it, but a drop can still hit it. A slot is filled
// from 2 on and shows at 255. A tool (or its container) at 0 is used up: it
// can no longer be picked and its carried picture is thrown away, not home.

#include <cstdint>

#include "engine/scene/Node.h"

namespace workshop {

constexpr uint8_t kEmptySlot = 1;
constexpr uint8_t kFilledSlot = 255;
constexpr uint8_t kUsedUp = 0;

inline bool isFilled(const eng::Node* slot) { return slot && slot->getOpacity() >= 2; }
inline bool isUsedUp(const eng::Node* tool) { return tool && tool->getOpacity() == kUsedUp; }
inline void useUp(eng::Node* tool) {
    if (tool) tool->setOpacity(kUsedUp);
}

}  // namespace workshop
