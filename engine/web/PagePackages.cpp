#include "engine/web/PagePackages.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <utility>
#include <vector>

#include "engine/base/Log.h"

// 1 while the page's second package is still coming and brings this file (web/shell.html).
EM_JS(int, trinkettaLaterPackageBrings, (const char* name), {
    return Module.laterPackageBrings && Module.laterPackageBrings(UTF8ToString(name)) ? 1 : 0;
});

namespace eng {

namespace {
constexpr unsigned kPollMilliseconds = 50;
constexpr int kSettledPollMilliseconds = 100;

// The callbacks waiting for the second package, asked again every tenth of a second.
std::vector<std::function<void()>>& waiting() {
    static std::vector<std::function<void()>> calls;
    return calls;
}

void pollSettled(void*) {
    if (trinkettaLaterPackageBrings("")) {
        emscripten_async_call(pollSettled, nullptr, kSettledPollMilliseconds);
        return;
    }
    std::vector<std::function<void()>> calls;
    calls.swap(waiting());
    for (auto& call : calls) call();
}
}  // namespace

bool waitForLaterPackage(const std::string& name) {
    // Only the engine's thread can step aside for the browser (asyncify); workers are handed paths.
    if (!emscripten_is_main_browser_thread() || !trinkettaLaterPackageBrings(name.c_str())) return false;
    log("page: waiting for %s, still on its way", name.c_str());
    while (trinkettaLaterPackageBrings(name.c_str())) emscripten_sleep(kPollMilliseconds);
    return true;
}

bool laterPackageBrings(const std::string& name) { return trinkettaLaterPackageBrings(name.c_str()) != 0; }

void whenLaterPackageSettles(std::function<void()> settled) {
    waiting().push_back(std::move(settled));
    if (waiting().size() == 1) emscripten_async_call(pollSettled, nullptr, kSettledPollMilliseconds);
}

}  // namespace eng
