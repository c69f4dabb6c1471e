/*
 * Gives a test an empty director running one scene of 1024 by 680 and collects the log lines
 * written meanwhile. Tests move time on with frames() and search the lines with logged(). A
 * fixture that overrides SetUp() or TearDown() has to call these too.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// Every engine test starts from an empty director with a running scene of a known size.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->reset();
        eng::Director::getInstance()->setWinSize(eng::Size(1024, 680));
        scene_ = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene_.get());
        eng::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is taken out before the object goes.
        eng::setLogSink(nullptr);
        scene_.reset();
        eng::Director::getInstance()->reset();
    }
    eng::Scene* scene() const { return scene_.get(); }
    void frames(unsigned n) { eng::Director::getInstance()->advanceFrames(n); }
    bool logged(const std::string& part) const {
        for (const auto& l : logLines_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    eng::RefPtr<eng::Scene> scene_;
    std::vector<std::string> logLines_;
};
