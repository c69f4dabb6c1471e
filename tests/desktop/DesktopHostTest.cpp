/*
 * Tests how the desktop host answers the game's named calls for language, links, screenshots and
 * e-mail, and what it tells the player. The base fixture moves HOME into a scratch folder and
 * builds hosts whose two callbacks record helper command lines and notices, so tests compare those
 * lists instead of starting programs. Log lines are collected through a sink in the same way. A
 * second fixture adds the real language tables and the director, whose queued tasks must be run
 * before the outcome of an e-mail helper shows.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/DesktopHost.h"
#include "desktop/LocaleLanguage.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Label.h"
#include "engine/storage/UserDefault.h"
#include "state/LanguageManager.h"

namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // An empty optional stands for a variable that did not exist, so it is removed again rather
    // than set to an empty string.
    ~ScopedEnv() {
        for (const auto& [name, old] : saved_) {
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    void set(const std::string& name, const char* value) {
        // Only the first change of a name is recorded. A test that sets LC_ALL three times would
        // otherwise save its own earlier value and restore that.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            // The old value is copied into a string, because the pointer from getenv may become
            // invalid once setenv changes the variable.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogSink([this](const std::string& line) { log_.push_back(line); });
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the name, so the folder is emptied first.
        home_ = fs::temp_directory_path() / ("trinketta_desktop_" + std::to_string(::getpid()));
        fs::remove_all(home_);
        fs::create_directories(home_);
        env_.set("HOME", home_.c_str());
        // A value inherited from the developer's session would lead the host to settings outside
        // the scratch home.
        env_.set("XDG_CONFIG_HOME", nullptr);
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed.
        eng::setLogSink(nullptr);
        // With an error code remove_all does not throw, so a failed clean-up does not fail the
        // test.
        std::error_code ec;
        fs::remove_all(home_, ec);
    }
    // A host whose helper programs are only written down; they end as `helpersSucceed_` says,
    // and what it tells the player is written down too.
    DesktopHost makeHost() {
        // Both callbacks keep a pointer to the fixture, so the host must not outlive the test body
        // that asked for it.
        return DesktopHost(
            [this](const std::vector<std::string>& argv, const HelperDone& done) {
                launched_.push_back(argv);
                // The completion callback runs before the launcher returns, so a host sees the
                // helper's result before it learns whether the helper started.
                if (done) done(helpersSucceed_);
                return helpersStart_;
            },
            [this](const std::string& text) { told_.push_back(text); });
    }
    // Searches every line since the test began or last cleared log_, so a match can come from an
    // earlier step.
    bool logged(const std::string& part) const {
        for (const auto& l : log_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    // Restores the environment when the fixture is destroyed, which is after TearDown.
    ScopedEnv env_;
    fs::path home_;
    std::vector<std::vector<std::string>> launched_;
    std::vector<std::string> log_;
    std::vector<std::string> told_;
    // What the launcher returns, that is, whether the program could be started; helpersSucceed_ is
    // the separate result handed to the completion callback.
    bool helpersStart_ = true;
    bool helpersSucceed_ = true;
};

// Region, encoding and modifier do not change the result: de and de_DE@euro both give 13. Upper
// case is accepted, and the older code in counts as id. The fre_FR row guards against matching
// only the first two letters, which would give 9 for French; like C, POSIX, the empty string and
// the unsupported nl, it falls back to 2, the number for English.
TEST_F(DesktopHostTest, LanguageFromTheLocale) {
    const struct {
        const char* locale;
        int language;
    } cases[] = {
        {"fr_FR.UTF-8", 9},  {"zh_TW.UTF-8", 1},
        {"en_GB", 2},        {"ar_EG.UTF-8", 3},
        {"pt_BR", 4},        {"es_MX.UTF-8", 5},
        {"vi_VN", 6},        {"id_ID", 7},
        {"in_ID", 7},        {"ru_RU.KOI8-R", 8},
        {"ko_KR.UTF-8", 10}, {"JA_JP", 11},
        {"th_TH", 12},       {"de_DE@euro", 13},
        {"de", 13},          {"C", 2},
        {"POSIX", 2},        {"", 2},
        {"nl_NL.UTF-8", 2},  {"fre_FR", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(languageFromLocale(c.locale), c.language) << "'" << c.locale << "'";
}

// LC_ALL beats LC_MESSAGES, which beats LANG, and with none set the answer is 2. One host is asked
// throughout while the variables change, so the environment has to be read at each call and not
// remembered from construction.
TEST_F(DesktopHostTest, TheLocaleVariablesInTheirOrder) {
    DesktopHost host = makeHost();
    env_.set("LC_ALL", "");
    env_.set("LC_MESSAGES", "ko_KR.UTF-8");
    env_.set("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(host.callText("getLanguage"), "10") << "an empty LC_ALL does not count";
    env_.set("LC_ALL", "th_TH.UTF-8");
    EXPECT_EQ(host.callText("getLanguage"), "12");
    env_.set("LC_ALL", nullptr);
    env_.set("LC_MESSAGES", nullptr);
    EXPECT_EQ(host.callText("getLanguage"), "9");
    env_.set("LANG", nullptr);
    EXPECT_EQ(host.callText("getLanguage"), "2");
}

TEST_F(DesktopHostTest, OnlyWebAndStoreLinksReachTheBrowser) {
    DesktopHost host = makeHost();
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "", "ftp://example.org", "http://",
                                "https:///path", "https://example.org/a b", "https://example.org/\n--help",
                                "market://details", "market://wipe?id=x", "mailto:a@example.org",
                                // once let through: C1 controls, raw or as UTF-8, and a right-to-left override
                                "https://example.org/\x85next", "https://example.org/\u009b31m",
                                "https://example.org/\xe2\x80\xaegnp.exe", "https://ex\xc3\xa4mple.org"}) {
        // Without clearing, the message for the first refused link would satisfy the check for all
        // the later ones.
        log_.clear();
        host.callWithText("onApp", refused);
        EXPECT_TRUE(logged("not opening")) << "'" << refused << "'";
    }
    EXPECT_TRUE(launched_.empty()) << "nothing was started for a refused link";

    host.callWithText("onApp", "https://example.org/app?id=1");
    host.callWithText("onApp", "HTTP://Example.org");
    host.callWithText("onApp", "market://details?id=com.example.game");
    host.callVoid("onCommon");
    // The exact comparison shows that a link is passed as a single argument and that an upper-case
    // scheme is accepted with its spelling kept. A market link with an id becomes the store's web
    // page for that id, and onCommon opens the page of the game itself.
    EXPECT_EQ(launched_, (std::vector<std::vector<std::string>>{
                             {"xdg-open", "https://example.org/app?id=1"},
                             {"xdg-open", "HTTP://Example.org"},
                             {"xdg-open", "https://play.google.com/store/apps/details?id=com.example.game"},
                             {"xdg-open", "https://play.google.com/store/apps/details?id=com.trinketta.game"},
                         }));
}

// The game makes these calls on any host, so each must still be answered with true, and the banner
// height must be 0 so that no room is kept for one.
TEST_F(DesktopHostTest, NoAdvertisingAndNoBanner) {
    DesktopHost host = makeHost();
    for (const char* ad :
         {"showBanner", "hideBanner", "showInterstitial", "showRewardVideo", "showSplash", "onAllInit"})
        EXPECT_TRUE(host.callVoid(ad)) << ad;
    EXPECT_EQ(host.callText("getBannerHeight"), "0");
    EXPECT_TRUE(launched_.empty());
}

TEST_F(DesktopHostTest, ScreenshotsGetNewNamesInThePicturesFolder) {
    fs::create_directories(home_ / "config");
    // The comment and the desktop entry must be skipped, and $HOME is written literally, so the
    // host has to expand it. A folder called Bilder proves that the name is read from here and not
    // fixed as Pictures.
    std::ofstream(home_ / "config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                       << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                       << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    env_.set("XDG_CONFIG_HOME", (home_ / "config").c_str());
    DesktopHost host = makeHost();

    std::string first = host.callText("getSDPictures").value_or("");
    std::string second = host.callText("getSDPictures").value_or("");
    fs::path folder = home_ / "Bilder" / "Trinketta";
    // Asking for a name already creates the folder, while the file itself is left for the game to
    // write.
    EXPECT_TRUE(fs::is_directory(folder));
    for (const std::string& p : {first, second}) {
        EXPECT_EQ(fs::path(p).parent_path(), folder) << p;
        EXPECT_EQ(fs::path(p).extension(), ".png") << p;
        EXPECT_EQ(fs::path(p).filename().string().rfind("trinketta-", 0), 0u) << p;
        EXPECT_FALSE(fs::exists(p)) << "a new name";
    }
    // Neither file exists when the second name is asked for, so looking for existing files alone
    // would not keep the names apart.
    EXPECT_NE(first, second);

    // The same host now finds no user-dirs.dirs, which shows that the setting is looked up again
    // for each name.
    env_.set("XDG_CONFIG_HOME", nullptr);
    std::string fallback = host.callText("getSDPictures").value_or("");
    EXPECT_EQ(fs::path(fallback).parent_path(), home_ / "Pictures" / "Trinketta") << "without user-dirs.dirs";
}

// Walks through the states in order: no name handed out, a name without a file, then a written
// file. Only the last may start the mail helper, and saving starts no program at all, so the list
// ends with a single command.
TEST_F(DesktopHostTest, SavingAndMailingUseTheWrittenScreenshot) {
    DesktopHost host = makeHost();
    host.callVoid("sendEmailPrintScreen");
    EXPECT_TRUE(logged("no screenshot to send"));

    std::string path = host.callText("getSDPictures").value_or("");
    host.callVoid("sendEmailPrintScreen");
    EXPECT_TRUE(launched_.empty()) << "the game has not written the file";

    // Plays the game's part by creating the file under the name the host handed out.
    std::ofstream(path) << "png";
    host.callVoid("savePrintScreen");
    EXPECT_TRUE(logged("screenshot saved as " + path));
    host.callVoid("sendEmailPrintScreen");
    EXPECT_EQ(launched_, (std::vector<std::vector<std::string>>{{"xdg-email", "--attach", path}}));
}

// Uses the real launcher, not the recording one. A program that does not exist must be reported as
// false at once and named in the log, and an empty command line is refused too.
TEST_F(DesktopHostTest, HelperProgramsStartWithoutAShell) {
    EXPECT_TRUE(spawnDetached({"true"}));
    EXPECT_FALSE(spawnDetached({"trinketta-no-such-helper", "https://example.org"}));
    EXPECT_TRUE(logged("cannot start trinketta-no-such-helper"));
    EXPECT_FALSE(spawnDetached({}));
}

// The real language tables of the build, in the player's language `language`.
class DesktopHostNoticeTest : public DesktopHostTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates home_, which the data directory is placed
        // in.
        DesktopHostTest::SetUp();
        eng::UserDefault::setDataDirectory((home_ / "data").string());
        savedRoot_ = eng::FileUtils::getInstance()->getResourceRoot();
        eng::FileUtils::getInstance()->setResourceRoot(TRINKETTA_RESOURCES);
    }
    // These singletons outlive the test, so their state is put back before the base class deletes
    // the scratch folder and removes the log sink.
    void TearDown() override {
        eng::FileUtils::getInstance()->setResourceRoot(savedRoot_);
        LanguageManager::getInstance()->reset();
        eng::UserDefault::setDataDirectory("");
        eng::Director::getInstance()->reset();
        DesktopHostTest::TearDown();
    }
    void speak(LANGUAGE_TYPE language) { LanguageManager::getInstance()->setCurrentLanguage(language); }
    // The helpers' answers arrive on the engine's thread.
    void nextFrame() { eng::Director::getInstance()->drainMainThreadTasks(); }
    // Asks for a name and writes the file as the game would; the content is a placeholder, since
    // these tests need only a file that exists.
    std::string savedPicture(DesktopHost& host) {
        std::string path = host.callText("getSDPictures").value_or("");
        std::ofstream(path) << "png";
        return path;
    }
    std::string savedRoot_;
};

TEST_F(DesktopHostNoticeTest, ThePlayerIsToldWhereTheScreenshotWentInTheirLanguage) {
    speak(LANGUAGE_YINGYU);
    DesktopHost host = makeHost();
    // The folder is named in words, as the file manager shows it, not as a raw path; it sits in a
    // left-to-right isolate, so it reads right inside Arabic too.
    fs::path folder = fs::path(savedPicture(host)).parent_path();
    ASSERT_EQ(folder.filename(), "Trinketta");
    ASSERT_EQ(folder.parent_path().filename(), "Pictures");
    host.callVoid("savePrintScreen");
    speak(LANGUAGE_DEYU);
    host.callVoid("savePrintScreen");
    // The folder on disk is Pictures both times, yet the German notice says Bilder: the shown name
    // follows the player's language, not the disk.
    EXPECT_EQ(told_, (std::vector<std::string>{"Picture saved in \u2068Pictures > Trinketta\u2069",
                                               "Bild gespeichert in \u2068Bilder > Trinketta\u2069"}));
}

TEST_F(DesktopHostNoticeTest, TheDemoAdvertisementIsMarkedInThePlayersLanguage) {
    speak(LANGUAGE_DEYU);
    auto scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene.get());
    AdDemo ads;
    MethodTableHost table;
    ads.addTo(table);
    table.callVoid("onAllInit");
    // The clock is moved a tenth of a second past the loading time and the queued tasks are run,
    // so that the interstitial is ready before it is shown.
    eng::Director::getInstance()->getScheduler()->update(AdDemo::kInterstitialLoads + 0.1f);
    nextFrame();
    table.callVoid("showInterstitial");
    eng::Node* screen = scene->getChildByName("ad_demo_interstitial");
    ASSERT_TRUE(screen);
    std::vector<std::string> words;
    // Looks only at direct children of the advertisement's screen; a label nested deeper would not
    // be found.
    for (const auto& child : screen->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(child.get())) words.push_back(label->getString());
    EXPECT_NE(std::find(words.begin(), words.end(), "Anzeige"), words.end());
    EXPECT_EQ(std::find(words.begin(), words.end(), "AD"), words.end());
}

TEST_F(DesktopHostNoticeTest, AnEmailIsReportedOpenOnlyWhenTheHelperSucceeded) {
    speak(LANGUAGE_YINGYU);
    DesktopHost host = makeHost();
    std::string picture = savedPicture(host);
    helpersSucceed_ = false;  // xdg-email started but found no mail program
    host.callVoid("sendEmailPrintScreen");
    // The recording launcher has already reported the failure by now, so an empty list shows that
    // the host queues the answer for the engine's thread.
    EXPECT_TRUE(told_.empty()) << "nothing is said before the helper has ended";
    nextFrame();
    EXPECT_FALSE(logged("e-mail opened"));
    EXPECT_TRUE(logged("could not open an e-mail for " + picture));
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_EQ(told_[0], "No e-mail program could be opened. Your picture is in \u2068Pictures > Trinketta\u2069");

    helpersSucceed_ = true;
    host.callVoid("sendEmailPrintScreen");
    nextFrame();
    EXPECT_TRUE(logged("e-mail opened with " + picture + " attached"));
    // The one notice is still the earlier failure, as told_ is not cleared in between.
    EXPECT_EQ(told_.size(), 1u) << "a hand-off that worked needs no notice";
}

TEST_F(DesktopHostNoticeTest, ALinkThatCannotOpenIsToldAsSuch) {
    speak(LANGUAGE_FAYU);
    DesktopHost host = makeHost();
    helpersStart_ = false;  // no xdg-open at all
    host.callWithText("onApp", "https://example.org/app");
    host.callWithText("onApp", "file:///etc/passwd");
    // A helper that cannot start and a link that is refused give the same notice, and both arrive
    // without waiting for a frame.
    EXPECT_EQ(told_, (std::vector<std::string>(2, "Impossible d'ouvrir la page.")));
    EXPECT_TRUE(logged("could not open https://example.org/app"));
}

TEST_F(DesktopHostNoticeTest, TheNoticeIsDrawnAboveTheGameForAFewSeconds) {
    eng::Director* director = eng::Director::getInstance();
    director->setWinSize(eng::Size(1280, 720));
    // The director keeps the scene alive after this temporary reference is gone, so the pointer is
    // fetched back from it.
    director->runWithScene(eng::Scene::create().get());
    eng::Node* scene = director->getRunningScene();
    showHostNotice("Picture saved in /somewhere");
    eng::Node* notice = scene->getChildByName("host_notice");
    ASSERT_NE(notice, nullptr);
    for (const auto& child : scene->getChildren()) EXPECT_LE(child->getLocalZOrder(), notice->getLocalZOrder());
    eng::Rect box = notice->getWorldBoundingBox();
    EXPECT_GE(box.minX(), 0);
    EXPECT_LE(box.maxX(), 1280);
    showHostNotice("again");
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "a new notice replaces the old";
    // Counts 60 frames to a second and adds 0.6 seconds, or 36 frames, beyond the notice's time so
    // that it is gone by the check.
    director->advanceFrames(static_cast<unsigned>((kHostNoticeSeconds + 0.6) * 60));
    EXPECT_EQ(scene->getChildByName("host_notice"), nullptr);
}
