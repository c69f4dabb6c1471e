/*
 * Checks a screen size against the limits per side and in total, and words the refusal.
 */
#include "engine/platform/ScreenLimits.h"

namespace eng {

bool screenSizeDrawable(long long w, long long h, std::string& why) {
    // Testing the sides first keeps w * h from overflowing.
    if (w >= 1 && h >= 1 && w <= kMaxScreenSide && h <= kMaxScreenSide && w * h <= kMaxScreenPixels) return true;
    why = std::to_string(w) + "x" + std::to_string(h) + " is more than the game can draw (at most " +
          std::to_string(kMaxScreenSide) + " pixels a side and " + std::to_string(kMaxScreenPixels / 1000000) +
          " million pixels in all)";
    return false;
}

}  // namespace eng
