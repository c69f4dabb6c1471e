#pragma once
// The promotion views on the built resources: the game launched in English
// past the consent dialog, the app lists answered by the test instead of a
// server, icons handed out when the test says so.

#include <string>
#include <vector>

#include "app/ScreenManager.h"
#include "engine/driver/NodePath.h"
#include "engine/events/EventDispatcher.h"
#include "engine/network/HttpRequest.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "game/AppDelegate.h"
#include "promotion/AppManager.h"
#include "state/DataManager.h"
#include "state/LanguageManager.h"
#include "support/GameFixture.h"
#include "support/HttpAnswers.h"

class PromotionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::FileUtils::getInstance()->setResourceRoot(TRINKETTA_RESOURCES);
        apps()->resetRun();
        apps()->setServer("http://promo.test");
        apps()->setSender([this](const eng::HttpRequest& r) { sent_.push_back(r); });
        // Icons decode at once, so a test sees its icon where it hands it out.
        apps()->setIconDecoder([](std::function<void()> decode) { decode(); });
        eng::UserDefault::getInstance()->setIntegerForKey("language", LANGUAGE_YINGYU);
    }
    void TearDown() override {
        apps()->setSender(nullptr);
        apps()->setIconDecoder(nullptr);
        apps()->setServer("");
        apps()->resetRun();
        DataManager::getInstance()->setAppList({});
        GameTest::TearDown();
    }
    // Past the consent dialog (or, with consent false, stopping at it).
    void launch(bool consented = true) {
        eng::UserDefault::getInstance()->setBoolForKey("yinsi_agree", consented);
        AppDelegate::launchGame();
    }
    static AppManager* apps() { return AppManager::getInstance(); }

    // One app of a list answer, with link and icon address made from its name. The name is put
    // into the JSON unescaped, so it must hold no quote or backslash.
    static std::string app(const std::string& name) {
        return "{\"app_id\":1,\"app_name\":\"" + name + "\",\"app_link\":\"market://details?id=com.test." + name +
               "\",\"app_image\":\"http://promo.test/icons/" + name + ".png\",\"ac_image1\":\"\",\"ac_image2\":\"\"}";
    }
    // Names "<prefix>0" ... "<prefix>n-1".
    static std::vector<std::string> names(const std::string& prefix, int n) {
        std::vector<std::string> out;
        // n must not be negative: the cast would turn it into a huge size.
        out.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
        return out;
    }
    // The list with that request tag answers with these apps.
    void answerList(const std::string& tag, const std::vector<std::string>& appNames) {
        std::string list;
        // The comma goes before every entry but the first, and no names at all still give a valid
        // empty array.
        for (const std::string& n : appNames) list += (list.empty() ? "" : ",") + app(n);
        apps()->onResponseCallback(ok(tag, "{\"data\":{\"apps\":[" + list + "]}}"));
    }
    // Every icon asked for so far arrives.
    void answerIcons() {
        std::vector<eng::HttpRequest> pending;
        // Takes the requests out first, because an answer may make a view send another, and adding
        // to sent_ while looping over it would break the loop. New requests wait for the next
        // call; pending ones that are not for icons are dropped.
        pending.swap(sent_);
        for (const eng::HttpRequest& r : pending)
            if (r.url.find("/icons/") != std::string::npos) apps()->onResponseCallbackApp(ok(r.tag, tinyPng()));
    }
    void key(eng::KeyCode code) {
        eng::Director::getInstance()->getEventDispatcher()->keyPressed(code);
        eng::Director::getInstance()->getEventDispatcher()->keyReleased(code);
    }
    // A missing node marks the test as failed but does not stop it, and the caller gets null.
    eng::Node* find(const std::string& path) {
        std::string error;
        eng::Node* n = eng::resolveNodePath(eng::Director::getInstance()->getRunningScene(), path, error);
        if (!n) ADD_FAILURE() << error;
        return n;
    }
    int countNamed(const std::string& name) const {
        int n = 0;
        // Looks at direct children of the running scene only; each match adds 1.
        for (const auto& c : eng::Director::getInstance()->getRunningScene()->getChildren()) n += c->getName() == name;
        return n;
    }

    static eng::HttpResponse ok(const std::string& tag, const std::string& body) { return answers::ok(tag, body); }
    static std::string tinyPng() { return answers::tinyPng(); }

    // Requests in the order they were sent, filled by the sender and emptied by answerIcons().
    std::vector<eng::HttpRequest> sent_;
};
