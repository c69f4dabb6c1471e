#include "engine/web/PagePackages.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include "engine/base/Log.h"

// 1 while the page's second package is still coming and brings this file (web/shell.html).
EM_JS(int, trinkettaLaterPackageBrings, (const char* name), {
    return Module.laterPackageBrings && Module.laterPackageBrings(UTF8ToString(name)) ? 1 : 0;
});

namespace eng {

namespace {
constexpr unsigned kPollMilliseconds = 50;
}

bool waitForLaterPackage(const std::string& name) {
    // Only the engine's thread can step aside for the browser (asyncify); workers are handed paths.
    if (!emscripten_is_main_browser_thread() || !trinkettaLaterPackageBrings(name.c_str())) return false;
    log("page: waiting for %s, still on its way", name.c_str());
    while (trinkettaLaterPackageBrings(name.c_str())) emscripten_sleep(kPollMilliseconds);
    return true;
}

}  // namespace eng
