#pragma once
// The host of the desktop build. It serves no advertising (the game runs
// without) unless its advertising demo is switched on, names the language of the user's locale, ends the game on exit,
// opens web and store links in the user's browser, and keeps screenshots in
// the user's pictures folder, attaching them to an e-mail on request. What
// became of a screenshot or a hand-off it tells the player on screen, in the
// player's language, and in the log.

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/AdDemo.h"
#include "desktop/HostNotice.h"
#include "desktop/Launcher.h"
#include "host/HostBridge.h"

// Shows a message to the player (already in the player's language).
using Notice = std::function<void(const std::string& text)>;

class DesktopHost : public MethodTableHost {
public:
    // `launcher` starts xdg-open and xdg-email, `notice` tells the player; tests pass stubs.
    explicit DesktopHost(Launcher launcher = spawnDetached, Notice notice = showHostNotice);
    // Its methods hold on to this object.
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Serves the advertising demo instead of no advertising (desktop/AdDemo.h).
    void useAdDemo();

    // The last path getSDPictures handed out ("" before the first).
    const std::string& getLastPicture() const { return lastPicture_; }

private:
    std::string newPicturePath();
    void openLink(const std::string& link);
    // Whether the last screenshot is on disk; logs why not.
    bool pictureWritten(const char* action) const;
    void savePicture();
    void emailPicture();
    // The folder a picture went to, named as the player finds it ("Pictures > Trinketta").
    static std::string folderInWords(const std::filesystem::path& folder);
    // Tells the player the text of `id` from the language table, "{path}" replaced.
    void tell(const char* id, const std::string& path = "");
    // Starts a helper; `succeeded` or `failed` run on the engine's thread once it ended.
    void handOff(const std::vector<std::string>& argv, const std::function<void()>& succeeded,
                 const std::function<void()>& failed);

    std::unique_ptr<AdDemo> ads_;
    Launcher launcher_;
    Notice notice_;
    std::string lastPicture_;
    int pictureCount_ = 0;
};

// Installs the desktop host as the game's host, with the advertising demo when asked.
void installDesktopHost(bool adDemo = false);
