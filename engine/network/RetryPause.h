#pragma once
// How long a failed request waits before it is sent again: 0.5 s after the
// first failure, doubling up to 30 s. Offline, asking again at once would mean
// a request every frame for ever.

#include <algorithm>
#include <cmath>

namespace eng {

constexpr double kFirstRetryPause = 0.5;
constexpr double kLastRetryPause = 30;

inline double retryPauseSeconds(int failures) {
    return std::min(kLastRetryPause, kFirstRetryPause * std::ldexp(1.0, std::max(0, failures - 1)));
}

}  // namespace eng
