// The desktop host: starts the game in a window, or headless for scripts.

#include <cstdio>
#include <string>
#include <vector>

#include "desktop/HostOptions.h"
#include "desktop/LogFile.h"
#include "desktop/ResourceFolder.h"
#include "desktop/Usage.h"
#include "engine/platform/CommandLine.h"
#include "engine/storage/UserDefault.h"
#include "game/AppDelegate.h"

int main(int argc, char** argv) {
    eng::LaunchOptions options;
#ifdef TRINKETTA_DEFAULT_RESOURCES
    // Set before the command line is parsed, so the folder found here is only the default.
    options.resources = findResourceFolder(runningProgram(), TRINKETTA_DEFAULT_RESOURCES);
#else
    options.resources = findResourceFolder(runningProgram(), "");
#endif
    options.icon = "common/trinketta_icon.png";
    std::vector<std::string> args(argv + 1, argv + argc);
    HostOptions hostOptions;
    std::string error;
    // The || stops at the first parser that fails, so error holds that parser's message. A bad
    // command line exits with 2.
    if (!takeHostOptions(args, hostOptions, error) || !eng::parseCommandLine(args, options, error)) {
        std::fprintf(stderr, "trinketta: %s\n%s%s", error.c_str(), eng::commandLineUsage(), kHostUsage);
        return 2;
    }
    // Has to come before the help text, which prints the settings path, and before the game
    // starts.
    if (!options.dataDir.empty()) eng::UserDefault::setDataDirectory(options.dataDir);
    // Help wins when both help and version are asked for. Both return before startLogFile, so
    // asking does not push the last run's log aside.
    if (options.showHelp) {
        std::printf("%s%s", eng::commandLineUsage(), desktopUsage(options.resources).c_str());
        return 0;
    }
    if (options.showVersion) {
        std::printf("%s", versionLine().c_str());
        return 0;
    }
    // Started from the desktop nobody reads standard error: keep the lines in a file too.
    if (!options.headless) startLogFile();
    // A host that cannot be installed ends the run before AppDelegate exists, with the same status
    // 2.
    if (!installHost(hostOptions, options.headless, error)) {
        std::fprintf(stderr, "trinketta: %s\n", error.c_str());
        return 2;
    }
    applyServerOptions(hostOptions);
    AppDelegate app;
    return app.run(options);
}
