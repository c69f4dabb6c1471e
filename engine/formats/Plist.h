#pragma once
// Reading and writing XML property lists (<plist><dict><key>..</key>...):
// pictures' atlases, particle descriptions and the language tables use them.
//
// A file that cannot be read, is not well-formed XML, or does not hold exactly
// one plist value gives one log line naming the file and the fault, and an
// empty (null) result. <data> and <date> are kept as their text.

#include <map>
#include <string>
#include <vector>

#include "engine/formats/PlistValue.h"

namespace eng {

class Plist {
public:
    // `sourceName` only names the text in log lines.
    static PlistValue parseString(const std::string& text, const std::string& sourceName);
    // Resolves `resourceName` through the file search paths.
    static PlistValue loadFile(const std::string& resourceName);

    // A root array of dictionaries as plain string maps (numbers and booleans as
    // text). Elements that are not dictionaries, and container values inside them,
    // are skipped with one log line per file.
    static std::vector<std::map<std::string, std::string>> loadArrayOfDicts(const std::string& resourceName);
    static std::vector<std::map<std::string, std::string>> arrayOfDicts(const PlistValue& root,
                                                                        const std::string& sourceName);

    // The XML text of a plist holding `root` (which parseString reads back equal).
    static std::string toXml(const PlistValue& root);
};

}  // namespace eng
