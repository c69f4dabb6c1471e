// The desktop host: starts the game in a window, or headless for scripts.

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "desktop/HostOptions.h"
#include "engine/platform/CommandLine.h"

int main(int argc, char** argv) {
    eng::LaunchOptions options;
#ifdef TRINKETTA_DEFAULT_RESOURCES
    options.resources = TRINKETTA_DEFAULT_RESOURCES;
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    HostOptions hostOptions;
    std::string error;
    if (!takeHostOptions(args, hostOptions, error) || !eng::parseCommandLine(args, options, error)) {
        std::fprintf(stderr, "trinketta: %s\n%s%s", error.c_str(), eng::commandLineUsage(), kHostUsage);
        return 2;
    }
    if (options.showHelp) {
        std::printf("%s%s", eng::commandLineUsage(), kHostUsage);
        return 0;
    }
    if (!installHost(hostOptions, options.headless, error)) {
        std::fprintf(stderr, "trinketta: %s\n", error.c_str());
        return 2;
    }
    AppDelegate app;
    return app.run(options);
}
