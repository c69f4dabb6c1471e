/*
 * Builds the help and version texts as strings and leaves the printing to the caller. The folders
 * are looked up again on every call, so the help shows where things go under the current
 * environment. A lookup that finds no home folder gives an empty path, which is turned into
 * readable words.
 */
#include "desktop/Usage.h"

#include "desktop/HostOptions.h"
#include "desktop/LogFile.h"
#include "desktop/PicturesFolder.h"
#include "engine/storage/UserDefault.h"

#ifndef TRINKETTA_VERSION
#define TRINKETTA_VERSION "unknown"
#endif

namespace {
std::string orUnknown(const std::string& path) { return path.empty() ? "(no home folder)" : path; }
}  // namespace

std::string desktopUsage(const std::string& resources) {
    // Tested before appending: an empty folder joined with "Trinketta" would give the relative
    // path "Trinketta" and hide the missing home from orUnknown.
    std::string pictures = userPicturesFolder().empty() ? "" : (userPicturesFolder() / "Trinketta").string();
    return std::string(kHostUsage) +
           "\n"
           "Where things go (XDG base directories):\n"
           "  settings     " + orUnknown(eng::UserDefault::getFilePath()) + "\n"
           "               ($XDG_DATA_HOME/trinketta/settings.json; delete it to start afresh)\n"
           "  screenshots  " + orUnknown(pictures) + "\n"
           "               (XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures, then Trinketta/)\n"
           "  log          " + orUnknown(logFilePath().string()) + " (a window's run; also standard error)\n"
           "               ($XDG_STATE_HOME/trinketta/trinketta.log, the run before kept as .old)\n"
           "  resources    " + (resources.empty() ? std::string("(none found)") : resources) + "\n"
           "               (beside the program, else ../share/trinketta/resources; --resources DIR)\n";
}

std::string versionLine() { return std::string("trinketta ") + TRINKETTA_VERSION + "\n"; }
