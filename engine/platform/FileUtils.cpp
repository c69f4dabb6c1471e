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

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    std::error_code ec;
    fs::path p(name);
    if (p.is_absolute()) return fs::is_regular_file(p, ec) ? name : "";
    std::vector<fs::path> bases;
    bases.emplace_back(root_.empty() ? fs::path(".") : fs::path(root_));
    for (const auto& s : searchPaths_) {
        fs::path sp(s);
        bases.push_back(sp.is_absolute() ? sp : bases.front() / sp);
    }
    for (const auto& base : bases) {
        fs::path candidate = base / p;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
#ifdef __EMSCRIPTEN__
    if (waitForLaterPackage(name)) {
        for (const auto& base : bases)
            if (fs::is_regular_file(base / p, ec)) return (base / p).string();
    }
#endif
    return "";
}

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
    if (::access(path.c_str(), R_OK | X_OK) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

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
