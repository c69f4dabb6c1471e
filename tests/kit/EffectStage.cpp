/*
 * Prepares a launched game for the kit tests and offers helpers to send touches and inspect what
 * resulted. SetUp lays down sound files and points resources at the test folder before launch,
 * then fixes the random seed, registers pictures and empties the sound history. The query helpers
 * read that history and the effect layer afresh at every call, so they show the state at that
 * moment.
 */
#include "kit/EffectStage.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Layers.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "game/GameMain.h"

using namespace eng;

namespace {
const char* const kSounds[] = {"drop_music.mp3", "daojuchuxian.mp3",        "chuxian.mp3",
                               "wancheng.mp3",   "printscreen/xiangji.mp3", "shua.mp3"};
}

void EffectStage::SetUp() {
    GameTest::SetUp();
    for (const char* name : kSounds) {
        std::filesystem::path file = dataDir_ / "sounds" / name;
        // One sound lies in a printscreen subfolder, which must exist before the file can be
        // opened; a folder already there is no error.
        std::filesystem::create_directories(file.parent_path());
        // Opening for writing is enough to create an empty file, and the temporary stream closes
        // it at the end of the statement.
        std::ofstream(file).flush();
    }
    FileUtils::getInstance()->setResourceRoot(std::string(TRINKETTA_TEST_DATA) + "/kit");
    GameMain().onRun();
    std::srand(7);  // launch seeds with the time; tests want the same draws every run
    givePicture("head_click1.png", 60, 80, {255, 224, 236, 255});
    givePicture("head_click2.png", 60, 70, {255, 158, 196, 255});
    givePicture("head_move.png", 60, 80, {236, 228, 255, 255});
    givePicture("duigou.png", 40, 30, {126, 227, 198, 255});
    givePicture("hei.png", 8, 8, {0, 0, 0, 255});
    givePicture("printscreen/effect.png", 16, 16, {255, 255, 255, 255});
    givePicture("streak.png", 8, 32, {255, 255, 255, 255});
    // Last, so that sounds from launch do not count as played by the test.
    AudioEngine::getInstance()->clearHistory();
}

// Pixels are four bytes in the order red, green, blue, alpha, so an 8 × 8 picture has 256 bytes
// and takes 64 passes. Alpha is stored as given, without multiplying the colours by it.
void EffectStage::givePicture(const std::string& name, int w, int h, Color4B colour) {
    Image image(w, h);
    for (size_t i = 0; i < image.pixels().size(); i += 4) {
        image.pixels()[i] = colour.r;
        image.pixels()[i + 1] = colour.g;
        image.pixels()[i + 2] = colour.b;
        image.pixels()[i + 3] = colour.a;
    }
    Director::getInstance()->getTextureCache()->addImage(image, name);
}

// Other kinds of sound event are skipped, and a file played twice is listed twice.
std::vector<std::string> EffectStage::effectsPlayed() const {
    std::vector<std::string> files;
    for (const SoundEvent& e : AudioEngine::getInstance()->history())
        if (e.kind == SoundEventKind::Effect) files.push_back(e.file);
    return files;
}

// Compares the whole name as the history holds it; a part of it does not match.
bool EffectStage::played(const std::string& file) const {
    for (const std::string& f : effectsPlayed())
        if (f == file) return true;
    return false;
}

// Looks at direct children, not deeper nodes. The pointers own nothing, so a caller must not use
// them once the nodes have been removed and released.
std::vector<Node*> EffectStage::onEffectLayer(const std::string& name) const {
    std::vector<Node*> found;
    for (const auto& child : EffectLayer::getInstance()->getChildren())
        if (child->getName() == name) found.push_back(child.get());
    return found;
}

// Touches enter at the dispatcher with their points unchanged. A gesture must keep the same finger
// number from down through move to up.
void EffectStage::down(Vec2 p, int finger) { Director::getInstance()->getEventDispatcher()->touchBegan(finger, p); }
void EffectStage::move(Vec2 p, int finger) { Director::getInstance()->getEventDispatcher()->touchMoved(finger, p); }
void EffectStage::up(Vec2 p, int finger) { Director::getInstance()->getEventDispatcher()->touchEnded(finger, p); }
