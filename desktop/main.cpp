// The desktop host: starts the game in a window, or headless for scripts.

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "desktop/DesktopHost.h"
#include "engine/platform/CommandLine.h"
#include "host/ScriptedHost.h"

namespace {

const char* kHostUsage =
    "  --host desktop|scripted  the host application (default: desktop in a window, scripted headless)\n";

// Takes `--host NAME` out of the arguments; the rest belong to the engine.
bool takeHostOption(std::vector<std::string>& args, std::string& host, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--host") continue;
        if (i + 1 >= args.size() || (args[i + 1] != "desktop" && args[i + 1] != "scripted")) {
            error = "--host wants desktop or scripted";
            return false;
        }
        host = args[i + 1];
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        --i;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    eng::LaunchOptions options;
#ifdef TRINKETTA_DEFAULT_RESOURCES
    options.resources = TRINKETTA_DEFAULT_RESOURCES;
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string host, error;
    if (!takeHostOption(args, host, error) || !eng::parseCommandLine(args, options, error)) {
        std::fprintf(stderr, "trinketta: %s\n%s%s", error.c_str(), eng::commandLineUsage(), kHostUsage);
        return 2;
    }
    if (options.showHelp) {
        std::printf("%s%s", eng::commandLineUsage(), kHostUsage);
        return 0;
    }
    if (host.empty()) host = options.headless ? "scripted" : "desktop";
    if (host == "scripted")
        useScriptedHost();
    else
        installDesktopHost();
    AppDelegate app;
    return app.run(options);
}
