/*
 * Plays the server for the app manager: requests gather in sent_, and the tests answer lists
 * through onResponseCallback and icons through onResponseCallbackApp. A list answer is filtered
 * against the installed apps, its own repeated links and icons that are not on the web, so the
 * installed list has to be set before the answer comes. Once the lists are in, icons are asked for
 * by the icon driver or by the addPngHttp calls. Time passes by running frames, 60 to the second,
 * and that is what lets the pause after a failure run out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/network/HttpRequest.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "promotion/AppManager.h"
#include "state/DataManager.h"
#include "support/EngineFixture.h"
#include "support/HttpAnswers.h"

namespace {

// One app of a list answer; the link's package is what the installed list names.
std::string app(const std::string& name, const std::string& link, const std::string& image = "http://icons/x.png") {
    // The values are pasted in unescaped, so they must hold no double quote or backslash. The
    // app_id is 7 for each app made here.
    return "{\"app_id\":7,\"app_name\":\"" + name + "\",\"app_link\":\"" + link + "\",\"app_image\":\"" + image +
           "\",\"ac_image1\":\"\",\"ac_image2\":\"\"}";
}
// Joins the apps with commas; an empty vector gives a valid answer with an empty list.
std::string answer(const std::vector<std::string>& apps) {
    std::string list;
    for (const std::string& a : apps) list += (list.empty() ? "" : ",") + a;
    return "{\"data\":{\"apps\":[" + list + "]}}";
}
std::vector<std::string> manyApps(int n, const std::string& prefix) {
    std::vector<std::string> apps;
    apps.reserve(static_cast<size_t>(n));
    // Each app gets its own link, so neither the filter for repeated links nor a chance match with
    // the installed list drops one.
    for (int i = 0; i < n; ++i) apps.push_back(app(prefix + std::to_string(i), "store?id=" + prefix + std::to_string(i)));
    return apps;
}

using answers::failed;
using answers::ok;

std::vector<char> tinyPng() {
    std::string png = answers::tinyPng();
    return std::vector<char>(png.begin(), png.end());
}

// The manager and DataManager are singletons that outlive each test, so the run, the server and
// the installed list are reset both before and after it.
class AppManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        apps()->resetRun();
        apps()->setServer("http://promo.test");
        apps()->setSender([this](const eng::HttpRequest& r) { sent_.push_back(r); });
        // Icons decode at once, so a test sees its icon where it hands it out.
        apps()->setIconDecoder([](std::function<void()> decode) { decode(); });
        DataManager::getInstance()->setAppList({});
    }
    void TearDown() override {
        apps()->setSender(nullptr);
        // A test may set a decoder that refers to its own local variables, which are gone by now,
        // so it must not stay in the manager.
        apps()->setIconDecoder(nullptr);
        apps()->setServer("");
        apps()->resetRun();
        DataManager::getInstance()->setAppList({});
        EngineTest::TearDown();
    }
    static AppManager* apps() { return AppManager::getInstance(); }
    int sentWithTag(const std::string& tag) const {
        return static_cast<int>(std::count_if(sent_.begin(), sent_.end(), [&](auto& r) { return r.tag == tag; }));
    }
    // The parameters come as exit, fresh, hot, but the answers are delivered fresh, hot, exit.
    // Each goes by its tag: http_xin_app is fresh, http_huobao_app is hot and http_tuichu_app is
    // exit.
    void loadAll(const std::string& exit, const std::string& fresh, const std::string& hot) {
        apps()->onResponseCallback(ok("http_xin_app", fresh));
        apps()->onResponseCallback(ok("http_huobao_app", hot));
        apps()->onResponseCallback(ok("http_tuichu_app", exit));
    }
    std::vector<eng::HttpRequest> sent_;
    int requests_ = 0;
};

TEST_F(AppManagerTest, ListRequestsGoToTheServerOnceEach) {
    apps()->addXinAppHttp();
    apps()->addHuoBaoAppHttp();
    apps()->addTuiChuAppHttp();
    // The first request for this list has had no answer yet, so asking again sends nothing and the
    // count stays at three.
    apps()->addXinAppHttp();
    ASSERT_EQ(sent_.size(), 3u);
    EXPECT_EQ(sent_[0].url, "http://promo.test/port/api/appList?type=2&source_id=3");
    EXPECT_EQ(sent_[1].url, "http://promo.test/port/api/appList?type=5&source_id=3");
    EXPECT_EQ(sent_[2].url, "http://promo.test/port/api/appList?type=1&source_id=3");
    EXPECT_EQ(sent_[2].tag, "http_tuichu_app");
}

TEST_F(AppManagerTest, InstalledAppsAreLeftOutByThePackageAfterTheFirstEquals) {
    DataManager::getInstance()->setAppList({"com.a.b", "whole-link"});
    // The package is everything after the first equals sign: A gives "com.a.b&x=1=2" and stays, B
    // gives "com.a.b" and is dropped. C has no equals sign, so its whole link is compared. Only an
    // exact match counts, which keeps D.
    apps()->onResponseCallback(ok("http_xin_app", answer({app("A", "market://details?id=com.a.b&x=1=2"),
                                                          app("B", "market://details?id=com.a.b"),
                                                          app("C", "whole-link"), app("D", "other?id=com.a")})));
    const auto& list = apps()->getXinApps();
    ASSERT_EQ(list.size(), 2u);  // "com.a.b&x=1=2" is not "com.a.b"; "com.a" is not either
    EXPECT_EQ(list[0].app_name, "A");
    EXPECT_EQ(list[1].app_name, "D");
    EXPECT_EQ(list[0].app_id, 7);
    EXPECT_TRUE(logged("package_name = com.a.b is installed"));
}

TEST_F(AppManagerTest, DuplicateLinksAreKeptOnceAndASecondAnswerChangesNothing) {
    // The link decides, not the name: B repeats the link of A and is dropped, so C moves up to
    // index 1.
    apps()->onResponseCallback(ok("http_huobao_app", answer({app("A", "id=1"), app("B", "id=1"), app("C", "id=2")})));
    ASSERT_EQ(apps()->getHuoBaoApps().size(), 2u);
    EXPECT_EQ(apps()->getHuoBaoApps()[1].app_name, "C");
    auto badges = apps()->getHotBadgeIndices();
    // Once a list is loaded, a later answer is ignored, so neither the apps nor the badge places
    // drawn for them change under an open panel.
    apps()->onResponseCallback(ok("http_huobao_app", answer(manyApps(20, "h"))));
    EXPECT_EQ(apps()->getHuoBaoApps().size(), 2u);
    EXPECT_EQ(apps()->getHotBadgeIndices(), badges);
}

TEST_F(AppManagerTest, AnAllInstalledOrEmptyAnswerLeavesTheListUnloaded) {
    DataManager::getInstance()->setAppList({"x"});
    apps()->onResponseCallback(ok("http_xin_app", answer({})));
    EXPECT_FALSE(apps()->isXinLoaded());
    apps()->onResponseCallback(ok("http_tuichu_app", answer({app("X", "id=x")})));
    EXPECT_TRUE(apps()->isTuiChuLoaded());  // an installed element still marks it loaded
    EXPECT_TRUE(apps()->getTuiChuApps().empty());
}

TEST_F(AppManagerTest, ManyHotEntriesSpreadTheSixBadgesSortedAtLeastTwoApart) {
    // Fixed seeds make each draw repeatable. The lists run from 15 to 24 apps, and the run is
    // reset each time because a loaded list would ignore the next answer.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        apps()->resetRun();
        apps()->onResponseCallback(ok("http_huobao_app", answer(manyApps(15 + seed % 10, "h"))));
        auto b = apps()->getHotBadgeIndices();
                for (size_t i = 1; i < b.size(); ++i) EXPECT_GE(b[i] - b[i - 1], 2) << "seed " << seed;
    }
}

// The six values are sorted first, and the index refers to the sorted order: 40, 1, 6, 10, 20, 30
// becomes 1, 6, 10, 20, 30, 40, has no close pair and gives 666. A distance of 2 is enough, as in
// 0, 2, 4, 6, 8, while 8 and 9 give index 5, the later of the two. The equal pair 3, 3 gives index
// 0, the earlier one.
TEST_F(AppManagerTest, GetNotGoodIndexSortsAndPointsAtTheCloseValue) {
    struct Case {
        std::array<int, 6> in;
        int bad;
    } cases[] = {{{40, 1, 6, 10, 20, 30}, 666}, {{0, 1, 5, 9, 13, 17}, 1}, {{3, 3, 7, 9, 12, 20}, 0},
                 {{0, 2, 4, 6, 8, 9}, 5}};
    for (const Case& c : cases) {
        apps()->setHotBadgeIndices(c.in);
        EXPECT_EQ(apps()->getNotGoodIndex(), c.bad);
        auto b = apps()->getHotBadgeIndices();
        EXPECT_TRUE(std::is_sorted(b.begin(), b.end()));
    }
}

// An icon's tag is the list's prefix and the app's name, so two hot apps called Same share the tag
// huobao_Same, and one request serves both. In these tests addPngHttp asks for xin_ icons,
// addPngHttp2 for tuichu_ and addPngHttp3 for huobao_.
TEST_F(AppManagerTest, AnIconFailureThenSuccessStoresTheIconOnceInEveryMatchingEntry) {
    loadAll(answer({app("E", "id=e")}), answer({app("N", "id=n")}),
            answer({app("Same", "id=s1", "http://icons/same.png"), app("Same", "id=s2", "http://icons/same.png")}));
    sent_.clear();
    apps()->addPngHttp3(0);
    apps()->addPngHttp3(1);  // same tag: not sent twice
    ASSERT_EQ(sentWithTag("huobao_Same"), 1);
    apps()->onResponseCallbackApp(failed("huobao_Same"));
    EXPECT_FALSE(apps()->getHuoBaoApps()[0].icon);
    frames(31);  // a failed icon waits half a second
    apps()->addPngHttp3(1);
    ASSERT_EQ(sentWithTag("huobao_Same"), 2);
    eng::HttpResponse picture = ok("huobao_Same", "");
    picture.body = tinyPng();
    apps()->onResponseCallbackApp(picture);
    const auto& hot = apps()->getHuoBaoApps();
    ASSERT_TRUE(hot[0].icon);
    // Both entries point at the same texture, so the picture is held once.
    EXPECT_EQ(hot[0].icon.get(), hot[1].icon.get());
    EXPECT_EQ(hot[0].icon->width(), 2);
    // An entry that has its icon sends nothing more, and an index past the end or below zero is
    // ignored.
    apps()->addPngHttp3(0);
    apps()->addPngHttp3(5);
    apps()->addPngHttp3(-1);
    EXPECT_EQ(sentWithTag("huobao_Same"), 2);
}

// A list of thousands keeps no more than a panel could show, and says so once.
TEST_F(AppManagerTest, AHugeListKeepsItsFirstHundredAppsAndLogsTheCutOnce) {
    std::vector<std::string> installed;
    for (int i = 0; i < 5000; ++i) installed.push_back("x" + std::to_string(i));
    DataManager::getInstance()->setAppList(installed);  // a long installed list costs no more per app
    logLines_.clear();
    loadAll(answer(manyApps(5000, "e")), answer(manyApps(3, "n")), answer(manyApps(3, "h")));
    const auto& exit = apps()->getTuiChuApps();
    ASSERT_EQ(exit.size(), 100u);
    EXPECT_EQ(exit.front().app_name, "e0");
    EXPECT_EQ(exit.back().app_name, "e99");
    EXPECT_EQ(std::count_if(logLines_.begin(), logLines_.end(),
                            [](const std::string& l) { return l.find("only the first") != std::string::npos; }),
              1);
    // Leaves room for about one line per kept app and a few more, but not for one per dropped app.
    EXPECT_LT(logLines_.size(), 120u) << "not a line for each of thousands";
}

// A picture far larger than any slot keeps only what a slot can show, and is
// counted with the engine's other pictures.
TEST_F(AppManagerTest, AHugeIconIsShrunkToTheSlotSizeAndCounted) {
    loadAll(answer({app("Big", "id=big")}), answer({app("N", "id=n")}), answer({app("H", "id=h")}));
    eng::Image huge(2048, 1024);
    // Four bytes per pixel, with only red and alpha set: the whole picture is (200, 0, 0, 255), so
    // shrinking cannot change the colour checked below.
    for (size_t i = 0; i < huge.pixels().size(); i += 4) {
        huge.pixels()[i] = 200;
        huge.pixels()[i + 3] = 255;
    }
    std::string file = ::testing::TempDir() + "huge_icon.png";
    ASSERT_TRUE(huge.savePNG(file));
    std::ifstream in(file, std::ios::binary);
    eng::HttpResponse picture = ok("tuichu_Big", "");
    picture.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Taken before the icon arrives. The growth must equal the size of the shrunk icon exactly, so
    // the 2048 by 1024 original may not stay in the count.
    size_t before = eng::Director::getInstance()->getTextureCache()->byteSize();
    apps()->onResponseCallbackApp(picture);

    const APP_TYPE& big = apps()->getTuiChuApps()[0];
    ASSERT_TRUE(big.icon);
    EXPECT_EQ(big.icon->width(), AppManager::kIconSide);
    EXPECT_EQ(big.icon->height(), AppManager::kIconSide / 2) << "in proportion";
    EXPECT_EQ(big.icon->image().pixelAt(10, 10), eng::Color4B(200, 0, 0, 255));
    EXPECT_EQ(eng::Director::getInstance()->getTextureCache()->byteSize() - before, big.icon->byteSize());
    EXPECT_TRUE(logged("is shrunk to fit"));
}

// A large icon costs tens of milliseconds to decode: the frame it arrives in
// only hands it over; a frame after the decode ran elsewhere takes the picture.
// A few decode at once, a few more wait, and the rest are asked for again later.
TEST_F(AppManagerTest, IconsDecodeAwayFromTheEngineThreadAFewAtATime) {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back(app("E" + std::to_string(i), "id=e" + std::to_string(i)));
    loadAll(answer(names), answer({app("N", "id=n")}), answer({app("H", "id=h")}));
    std::vector<std::function<void()>> decodes;
    // Replaces the decoder from SetUp, which works at once: the jobs are only gathered here, and
    // the test decides when and on which thread they run.
    apps()->setIconDecoder([&](std::function<void()> decode) { decodes.push_back(std::move(decode)); });
    auto arrives = [&](int i) {
        eng::HttpResponse picture = ok("tuichu_E" + std::to_string(i), "");
        picture.body = tinyPng();
        apps()->onResponseCallbackApp(picture);
    };
    const auto& exit = apps()->getTuiChuApps();
    // Twelve have to be more than kAtOnce and kMostWaiting together, or none would be turned away
    // for the last checks.
    for (int i = 0; i < 12; ++i) arrives(i);
    EXPECT_FALSE(exit[0].icon) << "not decoded in the frame it came in";
    ASSERT_EQ(decodes.size(), IconDecodes::kAtOnce);
    frames(3);
    EXPECT_FALSE(exit[0].icon) << "a frame only takes a finished decode";
    // Runs the jobs on another thread and joins it, so they are finished before anything is
    // checked. Even then the icons stay empty, because only a frame on the engine thread stores
    // them.
    std::thread worker([&] {
        for (auto& decode : decodes) decode();
    });
    worker.join();
    // The finished jobs are removed, so the count after the next frame covers only those started
    // from the waiting ones.
    decodes.clear();
    EXPECT_FALSE(exit[0].icon) << "handed over on the engine thread, in its next frame";
    frames(1);
    ASSERT_TRUE(exit[0].icon);
    EXPECT_EQ(exit[0].icon->width(), 2);
    EXPECT_TRUE(exit[1].icon);
    EXPECT_EQ(decodes.size(), IconDecodes::kAtOnce) << "the next ones waiting start";
    // Counting from 0, this is the number of the first icon that was turned away. It gets the
    // pause of a failed one, while the icon just before it still waits for its decode and has
    // none.
    size_t handled = IconDecodes::kAtOnce + IconDecodes::kMostWaiting;
    EXPECT_DOUBLE_EQ(apps()->getIconRetryDelay("tuichu_E" + std::to_string(handled)), 0.5) << "too many waiting";
    EXPECT_DOUBLE_EQ(apps()->getIconRetryDelay("tuichu_E" + std::to_string(handled - 1)), 0);
}

TEST_F(AppManagerTest, TheIconDriverFetchesExitIconsFirstEachListFromItsEnd) {
    loadAll(answer({app("E0", "id=e0"), app("E1", "id=e1")}), answer({app("N0", "id=n0")}), answer({app("H0", "id=h0")}));
    ASSERT_TRUE(scene()->getChildByName(AppManager::kIconDriverNode));
    // Requests sent while the lists were loading do not count; from here on only the icon driver
    // sends.
    sent_.clear();
    frames(2);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].tag, "tuichu_E1");
    frames(30);
    EXPECT_EQ(sent_.size(), 1u) << "an icon in flight is not asked for again";
    apps()->onResponseCallbackApp(failed("tuichu_E1"));
    frames(2);
    EXPECT_EQ(sent_.size(), 1u) << "the failed icon waits, and the ones behind it with it";
    frames(30);
    EXPECT_EQ(sent_.back().tag, "tuichu_E1");
}

// Lists in, then the server loses its icons: each is asked for after a growing
// pause, not at every step of the icon driver.
TEST_F(AppManagerTest, FailedIconsAreAskedForAgainAfterAGrowingPause) {
    loadAll(answer({app("E", "id=e")}), answer({app("N", "id=n")}), answer({app("H", "id=h")}));
    int requests = 0;
    // A minute of frames. Two icons are asked for: the driver's tuichu_E and, through addPngHttp,
    // xin_N.
    for (int frame = 0; frame < 3600; ++frame) {
        std::vector<eng::HttpRequest> pending;
        // The requests are taken out before they are answered, so one sent during an answer goes
        // into the emptied sent_ and waits for the next frame.
        pending.swap(sent_);
        for (auto& r : pending) {
            ++requests;
            apps()->onResponseCallbackApp(failed(r.tag));
        }
        apps()->addPngHttp(0);  // a panel waiting for its slot asks too
        frames(1);
    }
    // The exit icon blocks the rest of the driver's walk; the panel's new icon backs off alike.
    EXPECT_LE(requests, 2 * 9);
    // Each icon is tried at about 0, 0.5, 1.5, 3.5, 7.5, 15.5 and 31.5 s, seven times in the
    // minute; the bounds leave room around that.
    EXPECT_GE(requests, 2 * 6);
    // The pause doubles from 0.5 s up to 16 s; the seventh failure would make it 32 s, but it is
    // held at 30.
    EXPECT_DOUBLE_EQ(apps()->getIconRetryDelay("tuichu_E"), 30);
    EXPECT_DOUBLE_EQ(apps()->getIconRetryDelay("huobao_H"), 0) << "never tried";
}

// An app whose icon could never be fetched would keep its slot spinning: it is left out.
TEST_F(AppManagerTest, AppsWhoseIconsAreNotOnTheWebAreLeftOut) {
    loadAll(answer({app("Local", "id=l", "file:///etc/passwd"), app("E", "id=e"), app("None", "id=no", "")}),
            answer({app("N", "id=n")}), answer({app("H", "id=h")}));
    ASSERT_EQ(apps()->getTuiChuApps().size(), 1u);
    EXPECT_EQ(apps()->getTuiChuApps()[0].app_name, "E");
    EXPECT_TRUE(logged("not http(s)"));
    sent_.clear();
    // Index 0 counts in the filtered list, so it is E, although E came second in the answer.
    apps()->addPngHttp2(0);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].url, "http://icons/x.png");
}

TEST_F(AppManagerTest, OfflineTheRequestsBackOffInsteadOfRepeatingEveryFrame) {
    apps()->addXinAppHttp();
    // A minute of frames, every request failing at once.
    for (int frame = 0; frame < 3600; ++frame) {
        std::vector<eng::HttpRequest> pending;
        pending.swap(sent_);
        for (auto& r : pending) {
            ++requests_;
            apps()->onResponseCallback(failed(r.tag));
        }
        frames(1);
    }
    // 0.5 + 1 + 2 + 4 + 8 + 16 + 30 s: eight tries in the first minute.
    EXPECT_GE(requests_, 6);
    EXPECT_LE(requests_, 9);
    EXPECT_DOUBLE_EQ(apps()->getRetryDelay("http_xin_app"), 30);
}

TEST_F(AppManagerTest, TheFirstSuccessAfterFailuresBehavesAsUsual) {
    apps()->addTuiChuAppHttp();
    apps()->onResponseCallback(failed("http_tuichu_app"));
    frames(31);  // the first retry waits half a second
    ASSERT_EQ(sentWithTag("http_tuichu_app"), 2);
    apps()->onResponseCallback(ok("http_tuichu_app", answer({app("E", "id=e")})));
    EXPECT_TRUE(apps()->isTuiChuLoaded());
    // The success does not clear the pause: it still reads 0.5 s from the one failure.
    EXPECT_DOUBLE_EQ(apps()->getRetryDelay("http_tuichu_app"), 0.5);
}

TEST_F(AppManagerTest, BadAnswersAreLoggedAndLeaveTheListAsItWas) {
    const char* bodies[] = {"not json", "[1,2]", "{\"data\":3}", "{\"data\":{}}", "{\"data\":{\"apps\":{}}}",
                            "{\"data\":{\"apps\":[{\"app_name\":3,\"app_link\":\"id=1\"}]}}",
                            "{\"data\":{\"apps\":[{\"app_id\":\"7\",\"app_link\":\"id=1\"}]}}",
                            "{\"data\":{\"apps\":[17, null]}}", ""};
    for (const char* body : bodies) {
        // Each body starts from an unloaded list, and with the log emptied it has to be refused
        // with a line of its own.
        apps()->resetRun();
        logLines_.clear();
        apps()->onResponseCallback(ok("http_xin_app", body));
        EXPECT_FALSE(apps()->isXinLoaded()) << body;
        EXPECT_TRUE(apps()->getXinApps().empty()) << body;
        EXPECT_TRUE(logged("AppList : http_xin_app answer")) << body;
    }
    // Nesting 100,000 levels deep must be refused as well; a parser that calls itself for each
    // level without a limit would run out of stack here.
    std::string deep(100000, '[');
    apps()->onResponseCallback(ok("http_xin_app", deep));
    EXPECT_FALSE(apps()->isXinLoaded());
}

// A server answering a page instead of a picture, then recovering: the icon comes.
TEST_F(AppManagerTest, ANotPictureIconIsAskedForAgainLikeAFailedOne) {
    loadAll(answer({app("E", "id=e")}), answer({app("N", "id=n")}), answer({app("H", "id=h")}));
    sent_.clear();
    apps()->addPngHttp(0);
    // The request itself succeeded, but the body does not decode as a picture, so the entry stays
    // without an icon and gets the first pause of 0.5 s, as after a failed request.
    apps()->onResponseCallbackApp(ok("xin_N", "<html>no</html>"));
    EXPECT_FALSE(apps()->getXinApps()[0].icon);
    EXPECT_TRUE(logged("not a picture"));
    EXPECT_DOUBLE_EQ(apps()->getIconRetryDelay("xin_N"), 0.5);
    apps()->addPngHttp(0);
    EXPECT_EQ(sentWithTag("xin_N"), 1) << "not before the pause";
    frames(31);
    apps()->addPngHttp(0);
    ASSERT_EQ(sentWithTag("xin_N"), 2);
    eng::HttpResponse picture = ok("xin_N", "");
    picture.body = tinyPng();
    apps()->onResponseCallbackApp(picture);
    EXPECT_TRUE(apps()->getXinApps()[0].icon);
}

TEST_F(AppManagerTest, WithoutAServerNothingIsRequested) {
    // Neither an empty server nor one with another scheme than http gets a request. The log is
    // looked at once, after both attempts.
    apps()->setServer("");
    apps()->addXinAppHttp();
    apps()->setServer("ftp://promo.test");
    apps()->addHuoBaoAppHttp();
    EXPECT_TRUE(sent_.empty());
    EXPECT_TRUE(logged("no promotion server set"));
}

}  // namespace
