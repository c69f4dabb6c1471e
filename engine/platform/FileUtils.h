#pragma once
// Finds resource files: a resource root plus search paths, so that bare names
// such as "hei.png" resolve inside "common", "sound" or "particle".

#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();

    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return root_; }
    // Folders under the root (or absolute), tried in order after the root itself.
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Absolute path of an existing file, or "" when none is found. In the page a file of the second
    // package still on its way is waited for (engine/web/PagePackages.h).
    std::string fullPathForFilename(const std::string& name) const;
    // The same without waiting: "" also for a file that is still on its way.
    std::string findNow(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    std::string getStringFromFile(const std::string& name) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;

    // Where the game may write (settings, screenshots of tests).
    void setWritablePath(const std::string& path) { writable_ = path; }
    const std::string& getWritablePath() const { return writable_; }

    static bool readWholeFile(const std::string& absolutePath, std::string& out);
    // A folder whose entries this process may list and open; otherwise `why` says what is wrong.
    static bool isReadableFolder(const std::string& path, std::string& why);

private:
    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writable_;
};

}  // namespace eng
