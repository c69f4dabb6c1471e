/*
 * Carries out the desktop helper commands with page scripts: a link goes to a new tab, and a
 * picture is read from the page's file system and handed over as a download, both for the e-mail
 * command and for the game's own save.
 */
#include "web/WebLauncher.h"

#include <emscripten.h>

#include "desktop/DesktopHost.h"
#include "engine/base/Log.h"

namespace {

// noopener: the new tab gets no handle back to the game's page.
EM_JS(int, openTab, (const char* address), {
    return window.open(UTF8ToString(address), "_blank", "noopener,noreferrer") !== null || true;
});

// Returns 0 only if the file cannot be read. The blob's address is released after ten seconds, not
// at once, so the download can start.
EM_JS(int, offerDownload, (const char* path), {
    const file = UTF8ToString(path);
    let bytes;
    try {
        bytes = FS.readFile(file);
    } catch (e) {
        return 0;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type: "image/png"}));
    link.download = file.substring(file.lastIndexOf("/") + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    return 1;
});

}  // namespace

// `done` is called before this returns, and not at all for an unknown command, which returns
// false.
bool launchInBrowser(const std::vector<std::string>& argv, HelperDone done) {
    bool ok = false;
    if (argv.size() == 2 && argv[0] == "xdg-open") {
        ok = openTab(argv[1].c_str()) != 0;
    } else if (argv.size() == 3 && argv[0] == "xdg-email" && argv[1] == "--attach") {
        ok = offerDownload(argv[2].c_str()) != 0;
    } else {
        eng::logWarning("host: the browser cannot start %s", argv.empty() ? "nothing" : argv[0].c_str());
        return false;
    }
    if (done) done(ok);
    return true;
}

void saveByDownload(DesktopHost& host) {
    // The handler keeps a plain pointer, so the host must outlive it.
    DesktopHost* h = &host;
    host.addVoid("savePrintScreen", [h] {
        const std::string& picture = h->getLastPicture();
        if (picture.empty() || !offerDownload(picture.c_str())) {
            eng::logWarning("host: no screenshot to save");
            return;
        }
        eng::log("host: screenshot offered as a download");
    });
}
