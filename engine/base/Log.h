#pragma once
// The engine log: one line per call, to standard error. Tests can capture it.

#include <functional>
#include <string>

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Receives every line (without the trailing newline); an empty function restores stderr only.
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace eng
