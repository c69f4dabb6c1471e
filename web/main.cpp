// The web host: the game in a browser page, its resources and fonts packed into
// the page's file system, settings in the browser's storage (web/settings.js).
// The page's ?arg=... become the engine's command-line options.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "desktop/DesktopHost.h"
#include "desktop/HostNotice.h"
#include "desktop/HostOptions.h"
#include "engine/platform/CommandLine.h"
#include "engine/storage/UserDefault.h"
#include "game/AppDelegate.h"
#include "web/WebLauncher.h"

int main(int argc, char** argv) {
    eng::LaunchOptions options;
    options.resources = "/resources";
    std::vector<std::string> args(argv + 1, argv + argc);
    HostOptions host;
    std::string error;
    if (!takeHostOptions(args, host, error) || !eng::parseCommandLine(args, options, error)) {
        std::fprintf(stderr, "trinketta: %s\n", error.c_str());
        return 2;
    }
    eng::UserDefault::setDataDirectory(options.dataDir.empty() ? "/settings" : options.dataDir);
    if (host.adDemo) {
        std::fprintf(stderr, "trinketta: --ad-demo is not offered in the page\n");
        return 2;
    }
    // Anyone can hand out a link with a script in it: a script never gets the browser's host,
    // so opening links and offering downloads stay with a player's own touches.
    if (options.headless && host.host == "desktop") {
        std::fprintf(stderr, "trinketta: a script in the page plays with the scripted host only\n");
        return 2;
    }
    // A scripted page talks to the scripted host, as a scripted desktop run does, so the same
    // script prints the same lines; the player's page talks to the browser.
    if (wantsScriptedHost(host, options.headless)) {
        if (!installScriptedHost(host, error)) {
            std::fprintf(stderr, "trinketta: %s\n", error.c_str());
            return 2;
        }
    } else {
        // The browser's language (navigator.language) reaches the locale through LANG.
        auto browser = std::make_unique<DesktopHost>(launchInBrowser, showHostNotice);
        saveByDownload(*browser);
        HostBridge::install(std::move(browser));
    }
    static AppDelegate app;  // the browser keeps calling its frames after main() returns
    applyServerOptions(host);  // ?arg=--promotion-server&arg=URL, the same for --policy-server
    return app.run(options);
}
