/*
 * Works out where the log goes, moves the previous run's file aside and installs a sink that
 * writes each log line to a new one. The order in startLogFile matters: the folder has to exist
 * before the open, and the rename has to come before it because mode "w" empties the file.
 */
#include "desktop/LogFile.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>

#include "desktop/PicturesFolder.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

fs::path logFilePath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is invalid by its own rules and is ignored.
    if (state && *state == '/') return fs::path(state) / "trinketta" / "trinketta.log";
    fs::path home = homeFolder();
    if (home.empty()) return {};
    return home / ".local" / "state" / "trinketta" / "trinketta.log";
}

bool startLogFile() {
    fs::path path = logFilePath();
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::rename(path, fs::path(path.string() + ".old"), ec);  // no earlier log is fine
    // A shared_ptr given a deleter calls it even for a null pointer, hence the check before
    // fclose.
    std::shared_ptr<FILE> file(std::fopen(path.c_str(), "w"), [](FILE* f) {
        if (f) std::fclose(f);
    });
    if (!file) {
        std::fprintf(stderr, "trinketta: cannot write the log %s\n", path.c_str());
        return false;
    }
    // The sink's copy of the pointer keeps the file open after this function returns.
    eng::setLevelLogSink([file](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Info)
            std::fprintf(file.get(), "%s\n", line.c_str());
        else
            std::fprintf(file.get(), "%s: %s\n", eng::logLevelName(level), line.c_str());
        // Flushing each line means the last ones are in the file even if the game crashes.
        std::fflush(file.get());
    });
    return true;
}
