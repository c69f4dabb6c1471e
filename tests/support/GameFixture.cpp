/*
 * Gives each game test a private data folder, reset singletons and a host that writes down its
 * calls, then drives the game by frames and taps. SetUp makes the folder and its sound files first
 * and ends in restartProcess, which a test may call again midway to relaunch on the same folder.
 * The host's lambdas share the call list and the answer map with the fixture, so both carry over
 * from one launch to the next. TearDown unhooks the host and the log sink before it deletes the
 * folder.
 */
#include "support/GameFixture.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "app/BaseView.h"
#include "app/ButtonLayer.h"
#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "game/AppDelegate.h"
#include "game/Wiring.h"
#include "host/PingFenManager.h"
#include "host/RewardVideoManager.h"
#include "host/SDKManager.h"
#include "state/Album.h"
#include "state/DataManager.h"
#include "state/LanguageManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {
// Raised before use, so with the process id it names a new folder for each case: process 4321
// starts with trinketta_game_4321_1.
int g_caseNumber = 0;
}

void GameTest::SetUp() {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("trinketta_game_" + std::to_string(::getpid()) + "_" + std::to_string(++g_caseNumber));
    // An earlier process may have had the same id and left its folder behind.
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    UserDefault::setDataDirectory(dataDir_.string());
    // The sink captures this, so TearDown must clear it before the fixture is destroyed.
    setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    FileUtils::getInstance()->setResourceRoot(std::string(TRINKETTA_TEST_DATA) + "/game");
    // Sounds the code under test plays: empty files, which the recording back-end never decodes.
    for (const char* name : {"doudou.mp3", "caidanchu.mp3", "caidantui.mp3", "sound/bg.mp3", "a.mp3", "b.mp3",
                             "yinsizhengce_res/tanchukuang.mp3", "yinsizhengce_res/tanjinkuang.mp3"}) {
        std::filesystem::path file = dataDir_ / "sounds" / name;
        // An ofstream makes no folders, and "sound/bg.mp3" needs one of its own below sounds.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file).flush();
    }
    restartProcess();
}

void GameTest::restartProcess() {
    // The game's random choices draw from the process-wide rand(): a restart begins its sequence again, so a case
    // draws the same numbers whatever ran before it in the process (a shuffled run in one process included).
    std::srand(kTestSeed);
    wireSubsystems();
    Director::getInstance()->reset();
    Director::getInstance()->setWinSize(Size(1024, 680));
    UserDefault::setDataDirectory(dataDir_.string());
    AudioEngine::getInstance()->reset();
    AudioEngine::getInstance()->useRecordingBackend();
    DataManager::getInstance()->reset();
    Album::getInstance()->reload();
    SoundManager::getInstance()->reset();
    LanguageManager::getInstance()->reset();
    ScreenManager::getInstance()->reset();
    SDKManager::getInstance()->reset();
    RewardVideoManager::getInstance()->reset();
    PingFenManager::getInstance()->reset();
    SUIManager::getInstance()->setSUIView_index(0);
    resetLayers();
    ButtonLayer::getInstance()->removeFromParentAndCleanup(true);
    ButtonLayer::getInstance()->setVisible(true);
    // A bar left with its fan open would swallow the next case's taps.
    ButtonLayer::getInstance()->reset();
    FileUtils::getInstance()->setSearchPaths({(dataDir_ / "sounds").string()});

    auto host = std::make_unique<MethodTableHost>();
    // The lambdas hold their own shares of these, so a call stays valid however long the host
    // lives.
    auto calls = hostCalls_;
    auto answers = hostAnswers_;
    for (const HostMethod& m : hostMethods()) {
        std::string name = m.name;
        switch (m.signature) {
            case HostSignature::Void: host->addVoid(name, [calls, name] { calls->push_back(name); }); break;
            case HostSignature::Text:
                host->addText(name, [calls, answers, name] {
                    calls->push_back(name);
                    auto it = answers->find(name);
                    // A method without an answer returns empty text.
                    return it == answers->end() ? std::string() : it->second;
                });
                break;
            case HostSignature::VoidText:
                // Name and text form one entry: "onApp" called with "x" is recorded as "onApp x",
                // and hostCallCount matches only that whole string.
                host->addWithText(name, [calls, prefix = name + " "](const std::string& t) { calls->push_back(prefix + t); });
                break;
        }
    }
    HostBridge::install(std::move(host));
}

void GameTest::TearDown() {
    Director::getInstance()->reset();
    HostBridge::install(nullptr);
    setLogSink(nullptr);
    // With an error code, a failed removal does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

// Counts 60 frames to a second and rounds to the nearest: 0.5 gives 30 frames, 0.01 gives 1.
void GameTest::wait(double seconds) { frames(static_cast<unsigned>(std::lround(seconds * 60))); }

void GameTest::tap(Vec2 p) {
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    events->touchBegan(0, p);
    // The press gets a frame of its own before the release. No frame follows the release, so a
    // test must advance frames itself to see what needs one.
    frames(1);
    events->touchEnded(0, p);
}

void GameTest::tapNode(Node* node) {
    // A null node fails the test but returns only from this method; the calling test runs on.
    ASSERT_TRUE(node);
    tap(node->getWorldBoundingBox().center());
}

size_t GameTest::hostCallCount(const std::string& call) const {
    size_t n = 0;
    for (const auto& c : *hostCalls_) n += c == call;
    return n;
}

void GameTest::setHostAnswer(const std::string& method, const std::string& text) { (*hostAnswers_)[method] = text; }

// The part must lie within one line. Lines from before a restart still count, as logLines_ is not
// cleared there.
bool GameTest::logged(const std::string& part) const {
    for (const auto& l : logLines_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}
