#pragma once
// The largest screen the game draws: the frame, the screenshot picture and a
// screenshot's copy each take four bytes a pixel, and beyond this the drawing
// device runs out of memory (a 16384 x 16384 screen needed 10 GB and crashed).
// An 8K screen (7680 x 4320) fits.

#include <string>

namespace eng {

constexpr int kMaxScreenSide = 8192;
constexpr long long kMaxScreenPixels = 8192LL * 4608;

// True when a screen of w x h pixels can be drawn; otherwise false with `why` saying the limit.
bool screenSizeDrawable(long long w, long long h, std::string& why);

}  // namespace eng
