#pragma once
// Numbers typed by a person (command-line values): the whole text must be the
// number, finite and inside the range, or it is refused. No leading blanks,
// no "+", no hex, no "nan" or "inf".

#include <string>

namespace eng {

bool parseNumberIn(const std::string& text, double lo, double hi, double& out);
bool parseIntegerIn(const std::string& text, long lo, long hi, long& out);

}  // namespace eng
