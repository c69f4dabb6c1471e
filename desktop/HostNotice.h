#pragma once
// A short message the desktop host draws above the game, top centre, for a
// few seconds: where a screenshot went, or that a helper program failed.

#include <string>

// Seconds a notice stays before it fades.
constexpr double kHostNoticeSeconds = 4.0;

// Shows `text` in the running scene (replacing a notice still up), named "host_notice".
void showHostNotice(const std::string& text);
