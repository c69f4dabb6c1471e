/*
 * Finds the home folder from the environment or the password database, then reads the user's
 * folder settings for a pictures entry. Without a usable entry the answer is Pictures under home,
 * and without a home it is an empty path.
 */
#include "desktop/PicturesFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// One value of user-dirs.dirs: "$HOME/yyy" or "/yyy", quoted or not.
std::optional<fs::path> parseDirValue(std::string value, const fs::path& home) {
    // The size check keeps a lone quote from being taken as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value == "$HOME") return home;
    // With home /home/u, "$HOME/Images" gives /home/u/Images. The slash is cut off too, because
    // joining a path that starts with one would discard home.
    if (value.rfind("$HOME/", 0) == 0) return home / value.substr(6);
    if (!value.empty() && value.front() == '/') return fs::path(value);
    return std::nullopt;
}

std::optional<fs::path> configuredPictures(const fs::path& home) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    fs::path config = configHome && *configHome == '/' ? fs::path(configHome) : home / ".config";
    std::ifstream in(config / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=";
    std::string line;
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        // For a value of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole value is erased.
        value.erase(value.find_last_not_of(" \t\r") + 1);
        return parseDirValue(value, home);
    }
    return std::nullopt;
}

}  // namespace

fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir && *account->pw_dir)
        return account->pw_dir;
    return {};
}

fs::path userPicturesFolder() {
    fs::path home = homeFolder();
    if (home.empty()) return {};
    return configuredPictures(home).value_or(home / "Pictures");
}
