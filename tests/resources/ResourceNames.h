#pragma once
// Finds the resource names that scene files, particle files and the game's
// C++ sources ask for, and checks them against a built resource folder.

#include <string>
#include <vector>

namespace resources {

// A resource name and where it was asked for (a file, a node path, a line).
struct NameUse {
    std::string name;
    std::string where;
};

// The runtime resource folder: bare names also resolve in "common", "sound"
// and "particle", as the game's search paths do.
class ResourceFolder {
public:
    explicit ResourceFolder(std::string root) : root_(std::move(root)) {}
    bool resolves(const std::string& name) const;
    // Relative names of every file under the root that ends in `suffix`.
    std::vector<std::string> filesEndingIn(const std::string& suffix) const;
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }

private:
    std::string root_;
};

// String literals in C++ text that end in .png .mp3 .plist .csb or .xml.
// A bare extension (".png", the tail of a name built at run time) and format
// strings ("%d") are left out.
std::vector<NameUse> quotedResourceNames(const std::string& cppText, const std::string& fileName);

// Pictures and particle files named by a scene file's nodes and picture keyframes.
// A file that is not JSON gives one use named "<not JSON>" so the caller fails.
std::vector<NameUse> sceneResourceNames(const std::string& json, const std::string& fileName);

// The uses whose names the folder does not have.
std::vector<NameUse> missingFrom(const ResourceFolder& folder, const std::vector<NameUse>& uses);

// Reads a whole file; empty when it cannot be read.
std::string readText(const std::string& path);

}  // namespace resources
