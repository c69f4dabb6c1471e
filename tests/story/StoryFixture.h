#pragma once
// The story screens on small fixture layouts (tests/data/story): the game
// launched past the consent dialog in English, each test entering the screen
// it looks at. A probe below every view counts the touches no view claimed.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/driver/NodePath.h"
#include "engine/events/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "game/AppDelegate.h"
#include "state/LanguageManager.h"
#include "support/GameFixture.h"

class StoryTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::FileUtils::getInstance()->setResourceRoot(std::string(TRINKETTA_TEST_DATA) + "/story");
        addSound("sound/kaichang/kaishi.mp3");
        eng::UserDefault::getInstance()->setBoolForKey("yinsi_agree", true);
        eng::UserDefault::getInstance()->setIntegerForKey("language", LANGUAGE_YINGYU);
        AppDelegate::launchGame();

        probe_ = eng::EventListenerTouchOneByOne::create();
        probe_->setSwallowTouches(true);
        probe_->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            ++unclaimed_;
            return true;
        };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(probe_.get(), 1000);
    }

    void addSound(const std::string& name) {
        std::filesystem::path file = dataDir_ / "sounds" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file).flush();
    }

    // Straight in, without the loading screen, so the screen's clock starts now.
    void enter(CURRENTSCENE scene) {
        ScreenManager::getInstance()->changeScene(scene, false);
        eng::AudioEngine::getInstance()->clearHistory();
        unclaimed_ = 0;
        enteredAt_ = eng::Director::getInstance()->getTotalTime();
    }
    // Seconds since the screen was entered.
    double sinceEnter() const { return eng::Director::getInstance()->getTotalTime() - enteredAt_; }
    void waitUntilSinceEnter(double seconds) { wait(seconds - sinceEnter()); }
    int scene() const { return ScreenManager::getInstance()->getCurrentScene(); }
    eng::Node* view() const { return MainLayer::getInstance()->getUINode(); }

    eng::Node* find(const std::string& path) {
        std::string error;
        eng::Node* n = eng::resolveNodePath(eng::Director::getInstance()->getRunningScene(), path, error);
        if (!n) ADD_FAILURE() << error;
        return n;
    }
    bool exists(const std::string& path) {
        return !eng::findNodesByPath(eng::Director::getInstance()->getRunningScene(), path).empty();
    }

    int effectsPlayed(const std::string& file) {
        int n = 0;
        for (const auto& e : eng::AudioEngine::getInstance()->history())
            n += e.kind == eng::SoundEventKind::Effect && e.file == file;
        return n;
    }

    int particlesStarted(const std::string& plist) {
        int n = 0;
        for (const auto& child : EffectLayer::getInstance()->getChildren()) {
            auto* particle = dynamic_cast<eng::ParticleSystem*>(child.get());
            n += particle && particle->getPlistFile() == plist;
        }
        return n;
    }

    // Runs frame by frame until `done` holds; false when it did not within `seconds`.
    bool waitUntil(const std::function<bool()>& done, double seconds) {
        for (unsigned i = 0; i < seconds * 60 && !done(); ++i) frames(1);
        return done();
    }

    eng::RefPtr<eng::EventListenerTouchOneByOne> probe_;
    int unclaimed_ = 0;
    double enteredAt_ = 0;
};
