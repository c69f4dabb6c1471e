#pragma once
// The browser's stand-ins for the desktop helpers: "xdg-open LINK" opens the link
// (already checked by the host) in a new tab; "xdg-email --attach FILE" offers the
// picture as a download, the nearest a page comes to handing a file on.

#include "desktop/Launcher.h"

bool launchInBrowser(const std::vector<std::string>& argv, HelperDone done);

class DesktopHost;
// A page has no photo collection to keep pictures in: the game's "save" offers the
// screenshot as a download, as "e-mail the picture" does.
void saveByDownload(DesktopHost& host);
