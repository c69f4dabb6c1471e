/*
 * Accepts a number only when the parse uses up the whole text and the value lies within the
 * bounds, both included. The output is written only on success, so a caller's earlier value
 * survives a refusal.
 */
#include "engine/platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng {

namespace {
template <typename T>
bool parseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, out);
    // Parsing "12px" stops at the p, short of the end, and is refused; a value too large for the
    // type sets ec.
    return !text.empty() && ec == std::errc() && stop == end;
}

#ifdef __EMSCRIPTEN__
// The browser build's C++ library has no floating-point from_chars: strtod, minus what
// from_chars refuses (leading blanks, a plus sign, hexadecimal).
template <>
bool parseWhole<double>(const std::string& text, double& out) {
    if (text.empty() || text[0] == '+' || text.find_first_of(" \t\n\r\f\vxX") != std::string::npos) return false;
    char* stop = nullptr;
    out = std::strtod(text.c_str(), &stop);
    return stop == text.c_str() + text.size();
}
#endif
}  // namespace

bool parseNumberIn(const std::string& text, double lo, double hi, double& out) {
    double v = 0;
    // The finite test is needed because NaN is neither below lo nor above hi.
    if (!parseWhole(text, v) || !std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool parseIntegerIn(const std::string& text, long long lo, long long hi, long long& out) {
    long long v = 0;
    if (!parseWhole(text, v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace eng
