#pragma once
// The idle hint's gesture as driver lines a finger would play: a tap, or a
// drag from where the gesture starts (by way of its middle point, for one in
// two parts) to where the finger must end.

#include <string>
#include <vector>

// Empty when no hint waits for a gesture now.
std::vector<std::string> currentHintLines();
