#pragma once
// What every harness shares: a director with a running scene of a phone's size,
// and a log quiet below errors (every bad input writes its one line otherwise).

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

inline eng::Scene* fuzzScene() {
    static eng::Scene* scene = [] {
        eng::setLogLevel(eng::LogLevel::Error);
        eng::Director* director = eng::Director::getInstance();
        director->setWinSize(eng::Size(1280, 720));
        auto s = eng::Scene::create();
        director->runWithScene(s.get());
        return s.get();
    }();
    return scene;
}

inline std::string fuzzText(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }
