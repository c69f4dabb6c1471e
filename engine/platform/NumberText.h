#pragma once
// Numbers typed by a person (command-line values): the whole text must be the
// number, finite and inside the range, or it is refused. No leading blanks,
// no "+", no hex, no "nan" or "inf".

#include <string>

namespace eng {

bool parseNumberIn(const std::string& text, double lo, double hi, double& out);
// 64 bits everywhere: `long` is 32 bits in the browser build.
bool parseIntegerIn(const std::string& text, long long lo, long long hi, long long& out);

}  // namespace eng
