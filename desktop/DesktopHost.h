#pragma once
// The host of the desktop build. It serves no advertising (the game runs
// without), names the language of the user's locale, ends the game on exit,
// opens web and store links in the user's browser, and keeps screenshots in
// the user's pictures folder, attaching them to an e-mail on request.

#include <filesystem>
#include <string>

#include "desktop/Launcher.h"
#include "host/HostBridge.h"

class DesktopHost : public MethodTableHost {
public:
    // `launcher` starts xdg-open and xdg-email; tests pass a stub.
    explicit DesktopHost(Launcher launcher = spawnDetached);
    // Its methods hold on to this object.
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // The last path getSDPictures handed out ("" before the first).
    const std::string& getLastPicture() const { return lastPicture_; }

private:
    std::string newPicturePath();
    void openLink(const std::string& link);
    // Whether the last screenshot is on disk; logs why not.
    bool pictureWritten(const char* action) const;
    void savePicture();
    void emailPicture();

    Launcher launcher_;
    std::string lastPicture_;
    int pictureCount_ = 0;
};

// Installs the desktop host as the game's host.
void installDesktopHost();
