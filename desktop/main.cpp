// The desktop host: starts the game in a window, or headless for scripts.

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "desktop/DesktopHost.h"
#include "engine/platform/CommandLine.h"

int main(int argc, char** argv) {
    eng::LaunchOptions options;
#ifdef TRINKETTA_DEFAULT_RESOURCES
    options.resources = TRINKETTA_DEFAULT_RESOURCES;
#endif
    std::string error;
    if (!eng::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "trinketta: %s\n%s", error.c_str(), eng::commandLineUsage());
        return 2;
    }
    if (options.showHelp) {
        std::fputs(eng::commandLineUsage(), stdout);
        return 0;
    }
    installDesktopHost();
    AppDelegate app;
    return app.run(options);
}
