#pragma once
// Speech bubbles of the story screens. A bubble's first child is its text
// label. Opacity tells whether the bubble takes a tap: it is shown at 254 while
// it grows or shrinks and set to 255 once it is ready; the eye sees no difference.

#include <cstdint>
#include <string>

namespace eng {
class Label;
class Node;
}  // namespace eng

constexpr uint8_t kBubbleWaiting = 254;
constexpr uint8_t kBubbleReady = 255;

// Visible and at full opacity.
bool isBubbleReady(const eng::Node* bubble);
// The bubble's text label, or null when its first child is not a label.
eng::Label* bubbleLabel(eng::Node* bubble);
// Puts the language text `textId` into the bubble. A text too tall for the
// bubble gets a smaller font, so that long languages still fit.
void setBubbleText(eng::Node* bubble, const std::string& textId);
