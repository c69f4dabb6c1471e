/*
 * Checks SoundManager through what reaches the audio engine: the engine's history of events, its
 * music volume and the stored "sound_flag". Each test works from the recorded events rather than
 * from real sound. Where an earlier step would blur the count, the history is cleared in between.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "state/SoundManager.h"
#include "support/GameFixture.h"

using eng::AudioEngine;
using eng::SoundEventKind;

class SoundManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Director::getInstance()->runWithScene(eng::Scene::create().get());
    }
    SoundManager* sound() { return SoundManager::getInstance(); }
    // An empty file name counts the events of that kind for all files.
    int count(SoundEventKind kind, const std::string& file = "") {
        int n = 0;
        for (const auto& e : AudioEngine::getInstance()->history())
            n += e.kind == kind && (file.empty() || e.file == file);
        return n;
    }
};

TEST_F(SoundManagerTest, LoopsAreStoppedByNameOneAtATime) {
    sound()->playLoopEffect("a.mp3");
    // The same name twice makes two entries, so a stop by name has to pick one of them and leave
    // the other.
    sound()->playLoopEffect("a.mp3");
    sound()->stopLoopEffect("a.mp3");
    ASSERT_EQ(sound()->getLoopEffects().size(), 1u) << "one instance keeps playing";
    EXPECT_EQ(count(SoundEventKind::StopEffect), 1);
    sound()->stopLoopEffect("b.mp3");
    EXPECT_EQ(count(SoundEventKind::StopEffect), 1) << "no entry: nothing happens";
}

TEST_F(SoundManagerTest, SoundOffPlaysAndRecordsNothingAndStopsWhatRuns) {
    sound()->playLoopEffect("a.mp3");
    sound()->stopSound();
    EXPECT_TRUE(sound()->getLoopEffects().empty());
    EXPECT_EQ(count(SoundEventKind::StopAll), 1);
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("sound_flag", true)) << "stored at once";

    // From here on the history holds only what happens while the sound is off.
    AudioEngine::getInstance()->clearHistory();
    EXPECT_EQ(sound()->playEffect("a.mp3"), 0u);
    sound()->playLoopEffect("b.mp3");
    EXPECT_TRUE(sound()->getLoopEffects().empty());
    sound()->stopLoopEffect("b.mp3");
    // Neither count can be negative, so a sum of 0 means both are 0.
    EXPECT_EQ(count(SoundEventKind::Effect) + count(SoundEventKind::StopEffect), 0);

    sound()->playSound();
    EXPECT_TRUE(sound()->getLoopEffects().empty()) << "switching on again restarts no loop";
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("sound_flag", false));
}

TEST_F(SoundManagerTest, MusicStartedSilentBecomesAudibleWithoutRestarting) {
    // The music is started while switched off: it has to run at volume 0, since a start that was
    // skipped would leave nothing to make audible later.
    sound()->setSoundFlag(false);
    sound()->playBgSound("sound/bg.mp3");
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);
    sound()->playBgSoundAD();
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f) << "an advert never turns music on";
    sound()->playSound();
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getBackgroundMusicVolume(), 1.0f);
    // A single Music event shows that switching on raised the volume of the running track and did
    // not start it again.
    EXPECT_EQ(count(SoundEventKind::Music, "sound/bg.mp3"), 1);
    // With the sound switched on, this call still takes the volume down to 0.
    sound()->stopBgSoundAD();
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);
}

TEST_F(SoundManagerTest, TimedEffectPlaysAtMostOncePerQuietPeriod) {
    for (int frame = 0; frame < 120; ++frame) {
        sound()->playTimeEffect("a.mp3", 0.5f);
        // Checked inside the loop because the total at the end could not tell an immediate first
        // play from a late one.
        if (frame == 0) {
            EXPECT_EQ(count(SoundEventKind::Effect), 1) << "the first time at once";
        }
        // Asked for right after a.mp3 in every frame, so it always meets the quiet period that
        // a.mp3 has just started or still holds, and never gets a turn.
        sound()->playTimeEffect("b.mp3", 0.5f);  // shares the quiet period
        frames(1);
    }
    // At sixty frames a second 0.5 s is 30 frames, so the plays fall at about frames 0, 30, 60 and
    // 90, and the loop ends before a fifth.
    EXPECT_EQ(count(SoundEventKind::Effect, "a.mp3"), 4);
    EXPECT_EQ(count(SoundEventKind::Effect, "b.mp3"), 0);
}
