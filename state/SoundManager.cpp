/*
 * Effects and music obey one switch in different ways. While it is off, effects are dropped before
 * they reach the engine, apart from the switch-off click, but music still starts and runs at
 * volume 0, so switching on only has to raise the volume. Loops are remembered as pairs of file
 * name and engine id, because callers stop them by file and the engine by id.
 */
#include "state/SoundManager.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "state/LocalManager.h"

using eng::AudioEngine;

SoundManager* SoundManager::getInstance() {
    static SoundManager* instance = new SoundManager();
    return instance;
}

unsigned SoundManager::playEffect(const std::string& file) {
    if (!SoundFlag) return 0;
    return AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void SoundManager::playLoopEffect(const std::string& file) {
    if (!SoundFlag) return;
    unsigned id = AudioEngine::getInstance()->playEffect(file, true, 1.0f, 0.0f, 1.0f);
    // The same file started twice makes two entries, and stopLoopEffect ends only the older one,
    // so each start needs its own stop.
    loopEffects_.push_back({file, id});
}

void SoundManager::stopLoopEffect(const std::string& file) {
    for (auto it = loopEffects_.begin(); it != loopEffects_.end(); ++it) {
        if (it->name == file) {
            AudioEngine::getInstance()->stopEffect(it->id);
            // Erasing invalidates the iterator, so the search must end here.
            loopEffects_.erase(it);
            return;
        }
    }
}

void SoundManager::stopAllLoopEffect() {
    for (const auto& loop : loopEffects_) AudioEngine::getInstance()->stopEffect(loop.id);
    loopEffects_.clear();
}

void SoundManager::stopAllEffect() {
    stopAllLoopEffect();
    AudioEngine::getInstance()->stopAllEffects();
}

void SoundManager::playTimeEffect(const std::string& file, float seconds) {
    // With 0.5 s, calls at 0, 0.2 and 0.6 s play at 0 and 0.6; the one at 0.2 is dropped and does
    // not lengthen the wait.
    if (timedBusy_) return;
    timedBusy_ = true;
    if (SoundFlag) playEffect(file);
    eng::Scene* root = eng::Director::getInstance()->getRunningScene();
    if (!root) {
        timedBusy_ = false;  // no clock to wait on: don't stay silent for ever
        return;
    }
    root->runAction(
        eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create([this] { timedBusy_ = false; })));
}

void SoundManager::playBgSound(const std::string& file) {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic(file, true);
    if (!SoundFlag) audio->setBackgroundMusicVolume(0.0f);
}

void SoundManager::playSound() {
    SoundFlag = true;
    AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
    LocalManager::getInstance()->writeLocal_Sound();
}

void SoundManager::stopSound() {
    SoundFlag = false;
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopAllEffects();
    // The engine has just ended the loops with all other effects, so their records are dropped
    // without stopping each id.
    loopEffects_.clear();
    audio->setBackgroundMusicVolume(0.0f);
    LocalManager::getInstance()->writeLocal_Sound();
}

void SoundManager::playSwitchOffClick(const std::string& file) {
    AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void SoundManager::stopBgSoundAD() {
    if (SoundFlag) AudioEngine::getInstance()->setBackgroundMusicVolume(0.0f);
}

void SoundManager::playBgSoundAD() {
    // Without this check the end of an advertisement would bring the music back for a player who
    // has sound off.
    if (SoundFlag) AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
}

void SoundManager::reset() {
    loopEffects_.clear();
    timedBusy_ = false;
    SoundFlag = true;
}
