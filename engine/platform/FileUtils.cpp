/*
 * Resolves resource names to paths on disk and reads the files whole. The readers by name go
 * through fullPathForFilename, which relies on findNow; the root and search paths they use live in
 * one shared instance and are consulted afresh at each lookup, so a change affects the next call.
 * A name that cannot be found gives an empty result, not an exception.
 */
#include "engine/platform/FileUtils.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifdef __EMSCRIPTEN__
#include "engine/web/PagePackages.h"
#endif

namespace eng {

namespace fs = std::filesystem;

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setResourceRoot(const std::string& root) { root_ = root; }

void FileUtils::addSearchPath(const std::string& path) { searchPaths_.push_back(path); }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

// The first match wins: with root "res" and search path "common", "hei.png" is tried as
// res/hei.png, then res/common/hei.png. An absolute name is tried only as it stands, and an empty
// root means the current directory.
std::string FileUtils::findNow(const std::string& name) const {
    if (name.empty()) return "";
    // Passing an error code keeps the file tests from throwing; a path that cannot be examined
    // counts as not found.
    std::error_code ec;
    fs::path p(name);
    if (p.is_absolute()) return fs::is_regular_file(p, ec) ? name : "";
    fs::path root = root_.empty() ? fs::path(".") : fs::path(root_);
    if (fs::is_regular_file(root / p, ec)) return (root / p).string();
    for (const auto& s : searchPaths_) {
        fs::path sp(s);
        fs::path candidate = (sp.is_absolute() ? sp : root / sp) / p;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::string found = findNow(name);
#ifdef __EMSCRIPTEN__
    // A second look is needed because the first ran before the package arrived.
    if (found.empty() && !name.empty() && waitForLaterPackage(name)) found = findNow(name);
#endif
    return found;
}

// `out` keeps its old content when the file cannot be opened.
bool FileUtils::readWholeFile(const std::string& absolutePath, std::string& out) {
    std::ifstream in(absolutePath, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool FileUtils::isReadableFolder(const std::string& path, std::string& why) {
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) {
        why = ec ? ec.message() : "it does not exist";
        return false;
    }
    if (!fs::is_directory(st)) {
        why = "not a folder";
        return false;
    }
    // Listing a folder needs read permission, opening its entries needs search permission (X_OK).
    if (::access(path.c_str(), R_OK | X_OK) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

// A missing file and an empty one both give ""; isFileExist tells them apart.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string full = fullPathForFilename(name), out;
    if (!full.empty()) readWholeFile(full, out);
    return out;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    std::string s = getStringFromFile(name);
    return {s.begin(), s.end()};
}

}  // namespace eng
