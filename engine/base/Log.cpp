/*
 * Formats log calls and passes each line that reaches the minimum level to standard error and then
 * to the sinks that are set. The public functions are thin variadic wrappers around logV(), which
 * filters and formats, while emit() writes. The minimum is an atomic, so filtering takes no lock;
 * output and sink changes share one mutex.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace eng {

namespace {

struct LevelName {
    LogLevel level;
    const char* name;
};
// clang-format off
constexpr LevelName kLevelNames[] = {
    {LogLevel::Debug, "debug"},
    {LogLevel::Info, "info"},
    {LogLevel::Warning, "warning"},
    {LogLevel::Error, "error"},
};
// clang-format on

// Read once, before the first line: an unknown word keeps info and says so.
bool g_badEnvLevel = false;

// Unset and empty both mean info without a warning. The match is case-sensitive, so "DEBUG" counts
// as an unknown word.
LogLevel levelFromEnvironment() {
    const char* word = std::getenv("TRINKETTA_LOG");
    if (!word || !*word) return LogLevel::Info;
    for (const auto& entry : kLevelNames)
        if (std::strcmp(entry.name, word) == 0) return entry.level;
    g_badEnvLevel = true;
    return LogLevel::Info;
}

// A local static is initialised on first use, once even with several threads, so logging works
// from other static initialisers too.
std::atomic<int>& minimum() {
    static std::atomic<int> level{static_cast<int>(levelFromEnvironment())};
    return level;
}

// Recursive: a sink that logs must not deadlock. The lock also keeps lines
// from worker threads (HTTP) whole and the sinks' containers consistent.
std::recursive_mutex& sinkMutex() {
    static std::recursive_mutex m;
    return m;
}
std::function<void(const std::string&)>& plainSink() {
    static std::function<void(const std::string&)> s;
    return s;
}
std::function<void(LogLevel, const std::string&)>& levelSink() {
    static std::function<void(LogLevel, const std::string&)> s;
    return s;
}

// The lock is held while the sinks run, so a slow sink holds up other threads that log. Info lines
// carry no level word; the others do.
void emit(LogLevel level, const std::string& line) {
    std::lock_guard<std::recursive_mutex> lock(sinkMutex());
    if (level == LogLevel::Info)
        std::fprintf(stderr, "[trinketta] %s\n", line.c_str());
    else
        std::fprintf(stderr, "[trinketta] %s: %s\n", logLevelName(level), line.c_str());
    if (plainSink()) plainSink()(line);
    if (levelSink()) levelSink()(level, line);
}

void reportBadEnvironmentOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (g_badEnvLevel)
            emit(LogLevel::Warning, "TRINKETTA_LOG is not one of debug, info, warning, error; using info");
    });
}

void logV(LogLevel level, const char* format, va_list args) {
    minimum();  // reads the environment before the check below
    reportBadEnvironmentOnce();
    // Relies on LogLevel being declared from least to most severe: with a minimum of Warning (2),
    // Info (1) is dropped.
    if (static_cast<int>(level) < minimum().load()) return;
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures, on a copy, because reading a va_list uses it up. For "%d
    // files" with 12 it returns 8; the second pass then writes 8 characters plus the terminator. A
    // formatting error leaves the line empty.
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
    emit(level, line);
}

}  // namespace

#define TRINKETTA_LOG_AT(name, level)    \
    void name(const char* format, ...) { \
        va_list args;                    \
        va_start(args, format);          \
        logV(level, format, args);       \
        va_end(args);                    \
    }

TRINKETTA_LOG_AT(logDebug, LogLevel::Debug)
TRINKETTA_LOG_AT(logInfo, LogLevel::Info)
TRINKETTA_LOG_AT(logWarning, LogLevel::Warning)
TRINKETTA_LOG_AT(logError, LogLevel::Error)
TRINKETTA_LOG_AT(log, LogLevel::Info)

#undef TRINKETTA_LOG_AT

void setLogLevel(LogLevel level) { minimum().store(static_cast<int>(level)); }

LogLevel getLogLevel() { return static_cast<LogLevel>(minimum().load()); }

const char* logLevelName(LogLevel level) {
    for (const auto& entry : kLevelNames)
        if (entry.level == level) return entry.name;
    return "info";
}

// Waits for a line being written on another thread, so the old sink is no longer running there
// once this returns.
void setLogSink(std::function<void(const std::string&)> s) {
    std::lock_guard<std::recursive_mutex> lock(sinkMutex());
    plainSink() = std::move(s);
}

void setLevelLogSink(std::function<void(LogLevel, const std::string&)> s) {
    std::lock_guard<std::recursive_mutex> lock(sinkMutex());
    levelSink() = std::move(s);
}

}  // namespace eng
