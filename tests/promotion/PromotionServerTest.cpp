// The game's services against the bundled server over real sockets.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <thread>

#include "engine/network/HttpClient.h"
#include "privacy/YinSiZhengCeManager.h"
#include "promotion/AppManager.h"
#include "state/DataManager.h"
#include "support/EngineFixture.h"
#include "support/PromotionServer.h"

namespace {

// Runs the promotion lists, their icons and the privacy text through the real HTTP client against
// a bundled server. Each test starts a request and then pumps frames until a manager or a callback
// shows the result, because answers arrive over sockets at no fixed frame. The client and the
// managers are singletons shared by all the tests, so setup and teardown both reset them. A server
// is a local of its test and lives only as long as that test.
class PromotionServerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client()->resetLimits();
        AppManager::getInstance()->resetRun();
        DataManager::getInstance()->setAppList({});
    }
    // The client is shut down before the managers are cleared. The policy text is emptied only
    // here, and the policy test depends on that: it waits for non-empty text, so a leftover would
    // end its wait at once.
    void TearDown() override {
        client()->shutdown();
        client()->resetLimits();
        AppManager::getInstance()->setServer("");
        AppManager::getInstance()->resetRun();
        YinSiZhengCeManager::getInstance()->setServer("");
        YinSiZhengCeManager::getInstance()->setYinSiNeiRong("");
        DataManager::getInstance()->setAppList({});
        EngineTest::TearDown();
    }
    static eng::HttpClient* client() { return eng::HttpClient::getInstance(); }
    // Frames until `done`, bounded by wall time: real sockets are involved.
    bool pumpUntil(const std::function<bool()>& done, int seconds = 20) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frames(1);
            // Frames advance game time faster than real time, so this pause gives the sockets a
            // chance to deliver.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Turns the asynchronous send into a blocking call. A failed request also ends the wait, since
    // its callback runs too; a timeout records a failure and returns the default response.
    eng::HttpResponse fetch(const std::string& url) {
        eng::HttpResponse got;
        bool done = false;
        client()->send({url, "t", [&](const eng::HttpResponse& r) { got = r, done = true; }});
        EXPECT_TRUE(pumpUntil([&] { return done; }));
        return got;
    }
};

bool allIcons(const std::vector<APP_TYPE>& apps) {
    for (const APP_TYPE& a : apps)
        if (!a.icon) return false;
    // An empty list counts as not ready, so a wait on this cannot end before there are apps to
    // look at.
    return !apps.empty();
}

TEST_F(PromotionServerTest, TheThreeListsAndTheirIconsArrive) {
    PromotionServer server;
    ASSERT_TRUE(server.running());
    AppManager* apps = AppManager::getInstance();
    apps->setServer(server.base());
    // Installed apps are left out of the lists: the exit list drops from 4 to 3, and the hot list
    // from 19 to 17, with one installed and one repeated link.
    DataManager::getInstance()->setAppList({"com.trinketta.sample.garden", "com.trinketta.sample.cafe"});
    apps->addXinAppHttp();
    apps->addHuoBaoAppHttp();
    apps->addTuiChuAppHttp();
    ASSERT_TRUE(pumpUntil([&] { return apps->isXinLoaded() && apps->isHuoBaoLoaded() && apps->isTuiChuLoaded(); }));
    EXPECT_EQ(apps->getTuiChuApps().size(), 3u);  // one of four installed
    EXPECT_EQ(apps->getXinApps().size(), 8u);
    EXPECT_EQ(apps->getHuoBaoApps().size(), 17u);  // one installed, one link twice
    // Icons are waited for separately, because a list counts as loaded before its pictures are
    // there.
    ASSERT_TRUE(pumpUntil([&] {
        return allIcons(apps->getTuiChuApps()) && allIcons(apps->getXinApps()) && allIcons(apps->getHuoBaoApps());
    }));
    EXPECT_EQ(apps->getXinApps()[0].icon->width(), 96);
}

TEST_F(PromotionServerTest, EveryListedIconIsTheOneTheResourceBuildDrew) {
    PromotionServer server;
    ASSERT_TRUE(server.running());
    const std::regex icon("/icons/([a-z_]+)\\.png");
    int checked = 0;
    for (const char* type : {"1", "2", "5"}) {
        eng::HttpResponse list = fetch(server.base() + "/port/api/appList?type=" + type + "&source_id=3");
        // The regex iterators point into this string, so it has to be a named variable that
        // outlives the loop.
        std::string text(list.body.begin(), list.body.end());
        for (std::sregex_iterator it(text.begin(), text.end(), icon), end; it != end; ++it) {
            std::string name = (*it)[1];
            std::ifstream file(std::string(TRINKETTA_RESOURCES) + "/promotion-server/icons/" + name + ".png",
                               std::ios::binary);
            std::string drawn((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            eng::HttpResponse got = fetch(server.base() + "/icons/" + name + ".png");
            // Without this check a missing file and an empty answer would compare as equal.
            EXPECT_FALSE(drawn.empty()) << name << " was not drawn";
            // Compared inside EXPECT_TRUE so that a mismatch prints the name and not the raw
            // picture bytes.
            EXPECT_TRUE(std::string(got.body.begin(), got.body.end()) == drawn) << name;
            ++checked;
        }
    }
    // The total also catches a pattern that matches nothing, which would leave the loop with no
    // checks at all.
    EXPECT_EQ(checked, 4 + 8 + 19);
}

TEST_F(PromotionServerTest, ThePolicyArrivesAsPlainLines) {
    PromotionServer server;
    ASSERT_TRUE(server.running());
    YinSiZhengCeManager* policy = YinSiZhengCeManager::getInstance();
    policy->setServer(server.base());
    policy->addYinSiHttp();
    ASSERT_TRUE(pumpUntil([&] { return !policy->getYinSiNeiRong().empty(); }));
    std::string text = policy->getYinSiNeiRong();
    EXPECT_EQ(text.rfind("Privacy policy of Trinketta\n", 0), 0u);
    EXPECT_NE(text.find("Advertising & other games"), std::string::npos);
    EXPECT_EQ(text.find('<'), std::string::npos);
}

TEST_F(PromotionServerTest, HttpsIsRefusedWithoutTheTestAuthorityAndAcceptedWithIt) {
    PromotionServer server({"--tls"});
    ASSERT_TRUE(server.running());
    std::string url = server.base() + "/port/api/protocal?p_type=1";
    eng::HttpResponse refused = fetch(url);
    EXPECT_FALSE(refused.succeed);
    // Code 0 means no HTTP status was received: the connection failed before any answer.
    EXPECT_EQ(refused.responseCode, 0);
    client()->setCaFile(PromotionServer::caFile());
    eng::HttpResponse accepted = fetch(url);
    EXPECT_TRUE(accepted.succeed) << accepted.errorText;
    EXPECT_NE(accepted.bodyText().find("p_content"), std::string::npos);
}

TEST_F(PromotionServerTest, FailingMalformedAndHugeAnswersLeaveTheListsEmpty) {
    PromotionServer server;
    ASSERT_TRUE(server.running());
    // Caps a body at 1,048,576 bytes, for the huge mode below.
    client()->setMaxBodyBytes(1u << 20);
    AppManager* apps = AppManager::getInstance();
    apps->setServer(server.base());
    for (const char* mode : {"fail", "malformed", "huge"}) {
        server.control(std::string("mode=") + mode);
        apps->resetRun();
        logLines_.clear();
        apps->addXinAppHttp();
        // The first retry delay is 0.5 s, so a larger value shows that a failure has been counted.
        ASSERT_TRUE(pumpUntil([&] { return apps->getRetryDelay("http_xin_app") > 0.5; })) << mode;
        EXPECT_FALSE(apps->isXinLoaded()) << mode;
        EXPECT_TRUE(apps->getXinApps().empty()) << mode;
    }
    // No new request is made here; the retry already pending from the last mode has to fetch the
    // list.
    server.control("mode=normal");
    ASSERT_TRUE(pumpUntil([&] { return apps->isXinLoaded(); })) << "the growing retry reaches the mended server";
}

TEST_F(PromotionServerTest, WithTheServerStoppedRequestsStayFew) {
    PromotionServer server;
    ASSERT_TRUE(server.running());
    // The address is read while the server runs, so that after the stop it names a port where
    // nobody listens.
    std::string base = server.base();
    server.stop();
    AppManager* apps = AppManager::getInstance();
    apps->setServer(base);
    client()->clearHistory();
    apps->addXinAppHttp();
    // Ten seconds of game time against a closed port.
    for (int frame = 0; frame < 600; ++frame) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    size_t requests = client()->getHistory().entries().size();
    EXPECT_GE(requests, 2u);
    // Delays of 0.5, 1, 2 and 4 s add up to 7.5 s, so the first request and four retries fit in
    // ten seconds; the limit of 6 leaves one spare.
    EXPECT_LE(requests, 6u);  // 0.5 + 1 + 2 + 4 s
}

}  // namespace
