#pragma once
// The engine log: one line per call, to standard error. Tests can capture it.
//
// Lines below the minimum level are dropped before anything sees them. The
// minimum starts at info; TRINKETTA_LOG=debug (or info, warning, error) in the
// environment sets another starting point.

#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Same as logInfo.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

void setLogLevel(LogLevel minimum);
LogLevel getLogLevel();
const char* logLevelName(LogLevel level);

// Receives every line that passes the level (without the trailing newline);
// an empty function restores stderr only.
void setLogSink(std::function<void(const std::string&)> sink);
// The same, with the line's level; both sinks may be set at once.
void setLevelLogSink(std::function<void(LogLevel, const std::string&)> sink);

}  // namespace eng
