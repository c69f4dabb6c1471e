#pragma once
// Host tests: a fresh game state, the scripted host, and a tiny root scene
// with the two layers the banner lifts and a hidden "banner_bg" backdrop.

#include "app/Layers.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/RewardVideoManager.h"
#include "host/ScriptedHost.h"
#include "support/GameFixture.h"

class HostTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RewardVideoManager::getInstance()->reset();
        host_ = useScriptedHost();
        root_ = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(root_.get());
        for (eng::Node* layer :
             {static_cast<eng::Node*>(MainLayer::getInstance()), static_cast<eng::Node*>(UiLayer::getInstance())}) {
            layer->removeFromParentAndCleanup(true);
            layer->setPositionY(0);
            root_->addChild(layer);
        }
        backdrop_ = eng::Node::create();
        backdrop_->setName("banner_bg");
        backdrop_->setVisible(false);
        root_->addChild(backdrop_.get());
    }
    void TearDown() override {
        backdrop_.reset();
        root_.reset();
        GameTest::TearDown();
    }

    ScriptedHost* host_ = nullptr;
    eng::RefPtr<eng::Scene> root_;
    eng::RefPtr<eng::Node> backdrop_;
};
