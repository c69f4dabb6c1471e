/*
 * Collects resource names from two kinds of text, JSON scene trees and C++ source, and tests them
 * against the files on disk. Both collectors return NameUse records that pair a name with its
 * place, so one list can hold uses of either kind. missingFrom then passes each name to
 * ResourceFolder::resolves and keeps the records that fail, place included. Nothing is cached
 * between calls, so a lookup sees the folder as it is at that moment.
 */
#include "tests/resources/ResourceNames.h"

#include <rapidjson/document.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace resources {

namespace fs = std::filesystem;

namespace {

// Tried in this order, after the root itself. The lookup does not descend further: a file in
// "common/a" is found only when the name itself carries "a/".
const std::array<const char*, 3> kSearchPaths = {"common", "sound", "particle"};
const std::array<const char*, 5> kExtensions = {".png", ".mp3", ".plist", ".csb", ".xml"};

// The size test has to come first: with a tail longer than s the unsigned subtraction would wrap
// and compare would throw.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Endings are compared by case, so "a.PNG" is not taken for a resource name.
bool looksLikeResourceName(const std::string& s) {
    if (s.empty() || s.front() == '.') return false;                // a bare extension: the tail of a built name
    if (s.find_first_of("%{}") != std::string::npos) return false;  // a format, not a name
    for (const char* ext : kExtensions)
        if (endsWith(s, ext)) return true;
    return false;
}

// Skips a quoted literal starting at text[i] (the opening quote); returns its
// content with escapes kept as written (names never hold any).
std::string readLiteral(const std::string& text, size_t& i) {
    const char quote = text[i++];
    std::string out;
    while (i < text.size() && text[i] != quote && text[i] != '\n') {
        // A backslash takes the next character along, so an escaped quote does not end the
        // literal: a\"b is read as one literal of four characters.
        if (text[i] == '\\' && i + 1 < text.size()) out += text[i++];
        out += text[i++];
    }
    // Steps over the closing quote. When the text ends first, i becomes size() + 1, which still
    // ends the caller's i < text.size() loop.
    ++i;
    return out;
}

// `path` names the parent as the scene loader's log does: names joined by "/",
// "#index" for a node without a name.
void walkNode(const rapidjson::Value& node, const std::string& path, size_t index, const std::string& file,
              std::vector<NameUse>& out) {
    if (!node.IsObject()) return;
    std::string label = "#" + std::to_string(index);
    if (node.HasMember("name") && node["name"].IsString() && node["name"].GetStringLength() > 0)
        label = node["name"].GetString();
    // A root named "a" whose second child has no name gives "a/#1" for that child; a root without
    // a name is "#0".
    const std::string here = path.empty() ? label : path + "/" + label;
    const std::string where = file + ": " + here;
    for (const char* key : {"picture", "particle"}) {
        auto it = node.FindMember(key);
        if (it != node.MemberEnd() && it->value.IsString()) out.push_back({it->value.GetString(), where});
    }
    // Keyframes can swap the picture while an animation runs, so these names count as uses besides
    // the node's own picture.
    auto frames = node.FindMember("frames");
    if (frames != node.MemberEnd() && frames->value.IsObject()) {
        auto track = frames->value.FindMember("picture");
        if (track != frames->value.MemberEnd() && track->value.IsArray())
            for (const auto& key : track->value.GetArray())
                if (key.IsObject() && key.HasMember("v") && key["v"].IsString())
                    out.push_back({key["v"].GetString(), where + " (picture keyframe)"});
    }
    auto children = node.FindMember("children");
    if (children != node.MemberEnd() && children->value.IsArray()) {
        size_t i = 0;
        // The index advances for every entry, also one that is not an object, so "#2" is the third
        // entry of the array.
        for (const auto& child : children->value.GetArray()) walkNode(child, here, i++, file, out);
    }
}

}  // namespace

bool ResourceFolder::resolves(const std::string& name) const {
    // With an error_code a path that is missing or cannot be read counts as "not a file" instead
    // of throwing.
    std::error_code ec;
    if (fs::is_regular_file(fs::path(root_) / name, ec)) return true;
    for (const char* dir : kSearchPaths)
        if (fs::is_regular_file(fs::path(root_) / dir / name, ec)) return true;
    return false;
}

std::vector<std::string> ResourceFolder::filesEndingIn(const std::string& suffix) const {
    std::vector<std::string> out;
    std::error_code ec;
    // A root that cannot be opened gives an empty list, and an error on the way ends the walk with
    // the names found so far. The order of the names is the file system's, so callers must not
    // rely on it.
    for (fs::recursive_directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && endsWith(it->path().string(), suffix))
            out.push_back(fs::relative(it->path(), root_).generic_string());
    return out;
}

std::vector<NameUse> quotedResourceNames(const std::string& text, const std::string& fileName) {
    std::vector<NameUse> out;
    int line = 1;
    // Each branch moves i on by itself, past one character or a whole comment or literal; a new
    // branch must do so too or the loop never ends.
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        // A quote right after a letter or digit is a digit separator such as 1'000.
        const bool separator = c == '\'' && i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1]));
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;  // comments may quote anything
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            size_t close = text.find("*/", i + 2);
            size_t stop = close == std::string::npos ? text.size() : close + 2;
            // Line breaks inside the comment are counted, so that the places reported after it
            // keep their line numbers.
            for (; i < stop; ++i) line += text[i] == '\n';
        } else if ((c == '"' || c == '\'') && !separator) {
            // Character literals are read as well, though never reported: otherwise the quote in
            // '"' would open a string and turn the text after it inside out.
            std::string literal = readLiteral(text, i);
            if (c == '"' && looksLikeResourceName(literal))
                out.push_back({literal, fileName + ":" + std::to_string(line)});
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<NameUse> sceneResourceNames(const std::string& json, const std::string& fileName) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    // The order matters, as HasMember may only be asked of an object. JSON without a "root" gets
    // the same marker as text that does not parse.
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("root")) return {{"<not JSON>", fileName}};
    std::vector<NameUse> out;
    walkNode(doc["root"], "", 0, fileName, out);
    return out;
}

std::vector<NameUse> missingFrom(const ResourceFolder& folder, const std::vector<NameUse>& uses) {
    std::vector<NameUse> out;
    // Order and duplicates are kept, so a missing name is listed once for each place that asks for
    // it.
    for (const auto& use : uses)
        if (!folder.resolves(use.name)) out.push_back(use);
    return out;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    // A file that did not open puts nothing into ss, and str() then gives the empty string.
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace resources
