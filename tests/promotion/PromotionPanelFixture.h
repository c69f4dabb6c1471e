#pragma once
// The promotion panels on the built resources, over the game's layer stack
// with no screen in it, the app lists answered by hand: no network. Icon requests are
// answered with a small picture at once unless a test holds them back; the
// links out of the game leave without the grown-ups' gate.

#include <string>
#include <vector>

#include "app/Layers.h"
#include "engine/driver/NodePath.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "game/GameMain.h"
#include "host/SDKManager.h"
#include "promotion/AppManager.h"
#include "state/DataManager.h"
#include "support/GameFixture.h"
#include "support/HttpAnswers.h"

class PromotionPanelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::FileUtils::getInstance()->setResourceRoot(TRINKETTA_RESOURCES);
        apps()->resetRun();
        apps()->setServer("http://promo.test");
        apps()->setSender([this](const eng::HttpRequest& r) { take(r); });
        // Icons decode at once, so a test sees its icon where it hands it out.
        apps()->setIconDecoder([](std::function<void()> decode) { decode(); });
        DataManager::getInstance()->setAppList({});
        GameMain().onRun();
        setLinkGate(nullptr);
        // Every screen wants the banner here, so whether a panel asks for it shows.
        setBannerStage({nullptr, [] { return true; }});
    }
    void TearDown() override {
        apps()->setSender(nullptr);
        apps()->setIconDecoder(nullptr);
        apps()->setServer("");
        apps()->resetRun();
        GameTest::TearDown();
    }
    static AppManager* apps() { return AppManager::getInstance(); }
    static eng::Node* runningScene() { return eng::Director::getInstance()->getRunningScene(); }

    // One app of a list answer, with its own link "store?id=NAME" and icon.
    static std::string entry(const std::string& name) {
        return "{\"app_name\":\"" + name + "\",\"app_link\":\"store?id=" + name +
               "\",\"app_image\":\"http://promo.test/icons/" + name + ".png\"}";
    }
    // "NAME0", "NAME1", ... each with its own link "store?id=NAMEi".
    static std::string list(const std::string& prefix, int count) {
        std::string apps;
        for (int i = 0; i < count; ++i) apps += (i ? "," : "") + entry(prefix + std::to_string(i));
        return "{\"data\":{\"apps\":[" + apps + "]}}";
    }
    void answerList(const char* tag, const std::string& body) { apps()->onResponseCallback(ok(tag, body)); }
    void loadLists(int fresh, int hot) {
        answerList("http_xin_app", list("New", fresh));
        answerList("http_huobao_app", list("Hot", hot));
    }

    void take(const eng::HttpRequest& r) {
        sent_.push_back(r.tag);
        if (holdIcons_ || r.tag.rfind("http_", 0) == 0) {
            // A refused connection is reported on a later frame, as the engine's client does.
            if (failAll_)
                eng::Director::getInstance()->runOnMainThread([r] { r.callback(failed(r.tag)); });
            return;
        }
        r.callback(ok(r.tag, tinyPng()));
    }

    static eng::HttpResponse ok(const std::string& tag, const std::string& body) { return answers::ok(tag, body); }
    static eng::HttpResponse failed(const std::string& tag) { return answers::failed(tag); }
    static std::string tinyPng() { return answers::tinyPng(); }

    eng::Node* find(const std::string& path) {
        std::string error;
        eng::Node* n = eng::resolveNodePath(runningScene(), path, error);
        if (!n) ADD_FAILURE() << error;
        return n;
    }
    bool exists(const std::string& path) { return !eng::findNodesByPath(runningScene(), path).empty(); }
    // The "new" badges a slot carries.
    static int badges(const eng::Node* slot) {
        int n = 0;
        for (const auto& child : slot->getChildren()) {
            auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
            n += sprite && sprite->getFile() == "apps/more_new.png";
        }
        return n;
    }
    // Press, `steps` moves a frame apart, release.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps = 10) {
        eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
        events->touchBegan(0, from);
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            events->touchMoved(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        frames(1);
        events->touchEnded(0, to);
    }

    std::vector<std::string> sent_;
    bool holdIcons_ = false;
    bool failAll_ = false;
};
