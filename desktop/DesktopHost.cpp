#include "desktop/DesktopHost.h"

#include <ctime>
#include <memory>
#include <system_error>

#include "desktop/BrowserLinks.h"
#include "desktop/LocaleLanguage.h"
#include "desktop/PicturesFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "state/LanguageManager.h"

namespace fs = std::filesystem;

namespace {

// The rate button leads to our own store page; the bar's common button to our other games.
constexpr const char* kRatePage = "market://details?id=com.trinketta.game";
constexpr const char* kMoreGamesPage = "market://search?q=pub:Trinketta";

// No advertising network on the desktop: nothing ever loads, so no callback comes (but in the demo).
constexpr const char* kAdvertising[] = {"showBanner",      "hideBanner", "showInterstitial",
                                        "showRewardVideo", "showSplash", "onAllInit"};

// Local time as a sortable stamp of 15 characters for a four-digit year, so the 32-byte buffer has
// room to spare.
std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

void quitGame() {
    if (eng::Application* app = eng::Application::getInstance())
        app->quit();
    else
        eng::logWarning("host: exit asked with no application running");
}

}  // namespace

DesktopHost::DesktopHost(Launcher launcher, Notice notice)
    : launcher_(std::move(launcher)), notice_(std::move(notice)) {
    for (const char* name : kAdvertising) addVoid(name, [] {});
    addText("getBannerHeight", [] { return std::string("0"); });
    addText("getLanguage", [] { return std::to_string(languageFromLocale(userLocale())); });
    addVoid("onExit", quitGame);
    addWithText("onApp", [this](const std::string& link) { openLink(link); });
    addVoid("onCommon", [this] { openLink(kRatePage); });
    addVoid("showCommon", [this] { openLink(kMoreGamesPage); });
    addText("getSDPictures", [this] { return newPicturePath(); });
    addVoid("savePrintScreen", [this] { savePicture(); });
    addVoid("sendEmailPrintScreen", [this] { emailPicture(); });
}

// Only picks a name and remembers it; no image is written here. On failure it returns "" and
// leaves lastPicture_ as it was.
std::string DesktopHost::newPicturePath() {
    fs::path pictures = userPicturesFolder();
    if (pictures.empty()) {
        eng::logWarning("host: no home folder, so nowhere to keep the screenshot");
        return "";
    }
    fs::path folder = pictures / "Trinketta";
    std::error_code ec;
    // A folder that already exists is no error here, so `ec` is set only when the folder cannot be
    // had.
    fs::create_directories(folder, ec);
    if (ec) {
        eng::logWarning("host: cannot make the folder %s: %s", folder.c_str(), ec.message().c_str());
        return "";
    }
    // The count keeps names apart within one second, and across runs a taken name is skipped.
    std::string stamp = timestamp();
    fs::path file;
    // The count goes up before each try, so a fresh host starts at 1. If the name ending in -1 is
    // on disk, the loop takes -2, and the next screenshot starts from -3. When exists itself fails
    // it returns false, which ends the loop.
    do {
        file = folder / ("trinketta-" + stamp + "-" + std::to_string(++pictureCount_) + ".png");
    } while (fs::exists(file, ec));
    lastPicture_ = file.string();
    return lastPicture_;
}

// Only the address browserLink returns goes to the helper; a refused link is logged through
// printableLink, since it may hold control characters.
void DesktopHost::openLink(const std::string& link) {
    std::optional<std::string> address = browserLink(link);
    if (!address) {
        eng::logWarning("host: not opening '%s': only web and store links are opened", printableLink(link).c_str());
        tell("host_link_failed");
        return;
    }
    std::string shown = *address;
    handOff({"xdg-open", *address}, [shown] { eng::log("host: the browser opened %s", shown.c_str()); },
            [this, shown] {
                eng::logWarning("host: could not open %s", shown.c_str());
                tell("host_link_failed");
            });
}

void DesktopHost::handOff(const std::vector<std::string>& argv, const std::function<void()>& succeeded,
                          const std::function<void()>& failed) {
    // The answer comes on the helper's reaper thread; the game's state lives on the engine's.
    HelperDone done = [succeeded, failed](bool ok) {
        eng::Director::getInstance()->runOnMainThread(ok ? succeeded : failed);
    };
    // When no helper could be started, `failed` runs at once on the caller's thread.
    if (!launcher_(argv, done)) failed();
}

// "Pictures > Trinketta", as a child finds it in the file manager: the pictures folder in the
// player's language when it has its usual name, else its own name, then the game's folder.
std::string DesktopHost::folderInWords(const fs::path& folder) {
    fs::path pictures = folder.parent_path();
    std::string name = pictures.filename().string();
    if (name == "Pictures") {
        std::string word = LanguageManager::getInstance()->getInfo("host_pictures_folder");
        if (!word.empty()) name = word;
    }
    return name.empty() ? folder.filename().string() : name + " > " + folder.filename().string();
}

void DesktopHost::tell(const char* id, const std::string& path) {
    std::string text = LanguageManager::getInstance()->getInfo(id);
    if (text.empty()) {
        eng::logWarning("host: no text '%s' in the language table", id);
        return;
    }
    // The path reads left to right inside any sentence, Arabic too (a first-strong isolate).
    if (size_t at = text.find("{path}"); at != std::string::npos) text.replace(at, 6, "\u2068" + path + "\u2069");
    if (notice_) notice_(text);
}

bool DesktopHost::pictureWritten(const char* action) const {
    if (lastPicture_.empty()) {
        eng::logWarning("host: no screenshot to %s", action);
        return false;
    }
    std::error_code ec;
    // The error_code overload reports a missing file as false and does not throw.
    if (!fs::is_regular_file(lastPicture_, ec)) {
        eng::logWarning("host: no screenshot to %s: %s was not written", action, lastPicture_.c_str());
        return false;
    }
    return true;
}

// The file already sits in the pictures folder, which is the desktop's photo collection.
void DesktopHost::savePicture() {
    if (!pictureWritten("save")) {
        tell("host_picture_failed");
        return;
    }
    eng::log("host: screenshot saved as %s", lastPicture_.c_str());
    tell("host_picture_saved", folderInWords(fs::path(lastPicture_).parent_path()));
}

void DesktopHost::emailPicture() {
    if (!pictureWritten("send")) {
        tell("host_picture_failed");
        return;
    }
    std::string picture = lastPicture_;
    handOff({"xdg-email", "--attach", picture},
            [picture] { eng::log("host: e-mail opened with %s attached", picture.c_str()); },
            [this, picture] {
                eng::logWarning("host: could not open an e-mail for %s", picture.c_str());
                tell("host_email_failed", folderInWords(fs::path(picture).parent_path()));
            });
}

void DesktopHost::useAdDemo() {
    ads_ = std::make_unique<AdDemo>();
    ads_->addTo(*this);
}

void installDesktopHost(bool adDemo) {
    auto host = std::make_unique<DesktopHost>();
    // The demo must be added before the move below, which leaves `host` empty.
    if (adDemo) host->useAdDemo();
    HostBridge::install(std::move(host));
}
