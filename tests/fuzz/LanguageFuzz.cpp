// Language tables: a property list read as the array of id/info entries, then looked up.

#include "FuzzStage.h"
#include "engine/formats/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzScene();
    auto table = eng::Plist::arrayOfDicts(eng::Plist::parseString(fuzzText(data, size), "fuzz"), "fuzz");
    size_t found = 0;
    for (const auto& entry : table) {
        auto id = entry.find("id"), info = entry.find("info");
        if (id != entry.end() && info != entry.end() && id->second == "juqing1") found += info->second.size();
    }
    (void)found;  // the walk over what was read is the point, not its result
    return 0;
}
