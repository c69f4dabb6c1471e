// Stored settings: whatever lies in settings.json, reading gives values or
// defaults, and a value set afterwards is read back after a reload.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FuzzStage.h"
#include "engine/storage/UserDefault.h"

namespace fs = std::filesystem;

namespace {
// Made once per process, on the first call. mkdtemp writes the final name over the six X
// characters, so it needs a string it may change.
const fs::path& folder() {
    static fs::path dir = [] {
        std::string templ = (fs::temp_directory_path() / "trinketta-fuzz-settings-XXXXXX").string();
        if (!mkdtemp(templ.data())) std::abort();
        std::atexit([] { fs::remove_all(folder()); });
        return fs::path(templ);
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzScene();
    const fs::path& dir = folder();
    // Leftovers from the previous input would make a finding depend on the order of the inputs.
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the store reads the file.
    std::ofstream(dir / "settings.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    eng::UserDefault::setDataDirectory(dir.string());
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->getIntegerForKey("language", 0);
    store->getBoolForKey("sound_flag", true);
    store->getStringForKey("name", "");
    store->setIntegerForKey("language", 7);
    store->reload();
    // The default differs from 7, so a value lost in the reload shows as 0 and aborts.
    if (store->getIntegerForKey("language", 0) != 7) std::abort();
    return 0;
}
