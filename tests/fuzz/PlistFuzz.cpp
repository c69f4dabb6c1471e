// Property lists: what is read, written and read again must come out the same.

#include <cstdio>
#include <cstdlib>

#include "FuzzStage.h"
#include "engine/formats/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzScene();
    eng::PlistValue value = eng::Plist::parseString(fuzzText(data, size), "fuzz");
    if (value.isNull()) return 0;
    std::string xml = eng::Plist::toXml(value);
    std::string again = eng::Plist::toXml(eng::Plist::parseString(xml, "fuzz-again"));
    if (again != xml) {
        std::fprintf(stderr, "round trip differs:\n%s\n---\n%s\n", xml.c_str(), again.c_str());
        std::abort();
    }
    return 0;
}
