#pragma once
// Every game test starts from a fresh process's state: empty director, fresh
// singletons, settings in a private folder, a recording audio back-end and a
// host that records every call.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "host/HostBridge.h"

class GameTest : public ::testing::Test {
public:
    // Where every restart starts the random sequence: a headless run's own start (`seed 1`).
    static constexpr unsigned kTestSeed = 1;

protected:
    void SetUp() override;
    void TearDown() override;

    void frames(unsigned n) { eng::Director::getInstance()->advanceFrames(n); }
    void wait(double seconds);
    void tap(eng::Vec2 p);
    void tapNode(eng::Node* node);
    // Host calls made so far, e.g. "showBanner" or "onApp https://...".
    const std::vector<std::string>& hostCalls() const { return *hostCalls_; }
    size_t hostCallCount(const std::string& call) const;
    // Answers of the recording host's text methods.
    void setHostAnswer(const std::string& method, const std::string& text);
    bool logged(const std::string& part) const;
    // Restarts the "process": singletons and scene as at launch, settings kept on disk.
    void restartProcess();

    std::filesystem::path dataDir_;
    std::shared_ptr<std::vector<std::string>> hostCalls_ = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::map<std::string, std::string>> hostAnswers_ =
        std::make_shared<std::map<std::string, std::string>>();
    std::vector<std::string> logLines_;
};
