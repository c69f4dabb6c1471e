#pragma once
// What the driver's random player does when it has not moved on for a while:
// what a child would be shown. The topmost popup's close button first (popups
// opened over popups swallow the random taps meant for what lies beneath),
// else the gesture the screen's idle hint shows.

#include <string>
#include <vector>

std::vector<std::string> monkeyWayOn();
