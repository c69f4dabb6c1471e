#include "engine/platform/NumberText.h"

#include <charconv>
#include <cmath>

namespace eng {

namespace {
template <typename T>
bool parseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && stop == end;
}
}  // namespace

bool parseNumberIn(const std::string& text, double lo, double hi, double& out) {
    double v = 0;
    if (!parseWhole(text, v) || !std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool parseIntegerIn(const std::string& text, long lo, long hi, long& out) {
    long v = 0;
    if (!parseWhole(text, v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace eng
