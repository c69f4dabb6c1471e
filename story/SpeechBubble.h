#pragma once
// Speech bubbles of the story screens. A bubble's first child is its text
// label. Opacity tells whether the bubble takes a tap: it is shown at 254 while
// it grows or shrinks and set to 255 once it is ready; the eye sees no difference.

#include <cstdint>
#include <string>

#include "kit/IdleHint.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

constexpr uint8_t kBubbleWaiting = 254;
constexpr uint8_t kBubbleReady = 255;

// Visible and at full opacity.
bool isBubbleReady(const eng::Node* bubble);
// The idle hint for a bubble that waits for a tap: the tapping hand low on the bubble, so that it hangs below
// the words (its "text" child) rather than over them.
HintPath bubbleTapHint(const eng::Node& bubble);
// The bubble's text label, or null when its first child is not a label.
eng::Label* bubbleLabel(eng::Node* bubble);
// Puts the language text `textId` into the bubble. A text too tall for the
// bubble gets a smaller font, so that long languages still fit.
void setBubbleText(eng::Node* bubble, const std::string& textId);
