/*
 * Tests the audio engine on both of its backends without needing a sound card. The base fixture
 * points the file lookup at the test data, selects SDL's dummy driver and collects log lines;
 * tests on the recording backend then compare the history of calls as text. The derived fixture
 * switches to the real mixer, where sounds are decoded and run out in real time, and follows
 * effects through the channel their handle maps to. The engine and the file lookup are singletons,
 * so each test starts from a reset and puts the old settings back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Sounds resolve as bare names from tests/data/audio, the way the game finds "click_btn.mp3".
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root and the search paths are saved before they are replaced, since later tests in
        // the same process share this instance.
        files_ = eng::FileUtils::getInstance();
        oldRoot_ = files_->getResourceRoot();
        oldPaths_ = files_->getSearchPaths();
        files_->setResourceRoot(TRINKETTA_TEST_DATA);
        files_->setSearchPaths({"audio"});
        // The value is copied into a string before setenv, which may invalidate the pointer getenv
        // returned. An unset variable is stored as an empty string, and TearDown takes that as the
        // sign to unset it.
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        oldDriver_ = driver ? driver : "";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The sink holds a pointer to this fixture, so TearDown has to remove it before the object
        // goes away.
        eng::setLogSink([this](const std::string& line) { log_.push_back(line); });
        // The reset follows the driver change so that the engine starts over under the dummy
        // driver and not with a backend left by an earlier test.
        audio()->reset();
    }
    void TearDown() override {
        // Sound is shut down first, while the sink and the dummy driver are still in place.
        audio()->reset();
        eng::setLogSink(nullptr);
        if (oldDriver_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", oldDriver_.c_str(), 1);
        files_->setResourceRoot(oldRoot_);
        files_->setSearchPaths(oldPaths_);
    }
    static eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
    size_t linesMentioning(const std::string& part) const {
        size_t n = 0;
        // Each comparison adds 0 or 1, so a line that holds the text twice still counts once.
        for (const auto& l : log_) n += l.find(part) != std::string::npos;
        return n;
    }

    eng::FileUtils* files_ = nullptr;
    std::string oldRoot_, oldDriver_;
    std::vector<std::string> oldPaths_;
    std::vector<std::string> log_;
};

TEST_F(AudioTest, DummyDriverRecordsInsteadOfPlaying) {
    EXPECT_TRUE(audio()->isRecording());
    EXPECT_EQ(audio()->mixer(), nullptr);
}

TEST_F(AudioTest, RecordingHistoryListsEveryCallInOrder) {
    audio()->useRecordingBackend();
    audio()->playBackgroundMusic("tone.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    // Handles count up from 1 and belong to effects alone: the music started before this takes
    // none.
    unsigned once = audio()->playEffect("tick.wav");
    unsigned loop = audio()->playEffect("tick.wav", true, 1.5f, -0.5f, 0.25f);
    EXPECT_EQ(once, 1u);
    EXPECT_EQ(loop, 2u);
    audio()->stopEffect(loop);
    audio()->setBackgroundMusicVolume(0.0f);
    // The history shows the value after clamping, so 2 is recorded as 1.
    audio()->setEffectsVolume(2.0f);  // clamped
    audio()->stopAllEffects();
    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    // The lines for effects carry the loop flag and the handle but not the three extra numbers
    // passed with the second effect.
    EXPECT_EQ(audio()->describeHistory(),
              "music tone.mp3 loop=1\n"
              "effect tick.wav loop=0 handle=1\n"
              "effect tick.wav loop=1 handle=2\n"
              "stop-effect handle=2\n"
              "volume music 0\n"
              "volume effects 1\n"
              "stop-all\n"
              "stop-music\n");
    audio()->clearHistory();
    EXPECT_TRUE(audio()->history().empty());
}

// A missing file gives handle 0, leaves no trace in the history and logs once, however often it is asked for.
TEST_F(AudioTest, MissingFileLogsOnceAndGivesNoHandle) {
    audio()->useRecordingBackend();
    // Nine failing calls name two files, so exactly two log lines are expected.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio()->playEffect("nowhere.mp3"), 0u);
        audio()->playBackgroundMusic("nowhere_music.mp3");
        audio()->preloadEffect("nowhere.mp3");
    }
    EXPECT_TRUE(audio()->history().empty());
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(linesMentioning("\"nowhere.mp3\""), 1u);
    EXPECT_EQ(linesMentioning("\"nowhere_music.mp3\""), 1u);
    // Handles are not used up by failures.
    EXPECT_EQ(audio()->playEffect("tick.wav"), 1u);
}

// Runs the inherited setup first and then opens the mixer, because the dummy driver must be chosen
// before SDL opens a device. A failed assertion in SetUp makes GoogleTest skip the test body, so
// the tests can use the mixer pointer without checking it. The engine owns the mixer; the fixture
// only borrows it.
class AudioMixerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        ASSERT_TRUE(audio()->useMixerBackend()) << "the dummy SDL audio driver should open";
        mixer_ = audio()->mixer();
        ASSERT_NE(mixer_, nullptr);
    }
    // The dummy device consumes sound in real time; wait for the condition, not for a duration.
    template <class Condition>
    static bool eventually(Condition done) {
        // The 20 seconds are an upper limit for a stuck device; a normal run returns within about
        // 5 ms of the condition turning true.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    eng::MixerAudioBackend* mixer_ = nullptr;
};

TEST_F(AudioMixerTest, LoopingEffectStopsByItsHandle) {
    unsigned a = audio()->playEffect("tick.wav", true);
    unsigned b = audio()->playEffect("tone.mp3", true, 1.0f, 0.7f, 0.5f);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_FALSE(audio()->isRecording());
    // Channels are numbered from 0, so 0 is a valid channel while a handle of 0 means failure.
    EXPECT_GE(mixer_->channelOf(a), 0);
    EXPECT_NE(mixer_->channelOf(a), mixer_->channelOf(b));
    audio()->stopEffect(a);
    // A handle that no longer plays maps to -1, and the other loop has to keep its channel.
    EXPECT_EQ(mixer_->channelOf(a), -1);
    EXPECT_GE(mixer_->channelOf(b), 0);
    audio()->stopAllEffects();
    EXPECT_EQ(mixer_->channelOf(b), -1);
}

// A one-shot ends by itself; a later loop takes its channel; the old handle must not cut the loop.
TEST_F(AudioMixerTest, StaleHandleDoesNotStopTheChannelsNextEffect) {
    unsigned shot = audio()->playEffect("tick.wav");
    ASSERT_NE(shot, 0u);
    // Looked up right after the start, because the handle stops mapping to a channel once the
    // short sound has run out.
    int channel = mixer_->channelOf(shot);
    ASSERT_GE(channel, 0);
    ASSERT_TRUE(eventually([&] { return mixer_->channelOf(shot) == -1; }));

    unsigned loop = audio()->playEffect("tick.wav", true);
    ASSERT_EQ(mixer_->channelOf(loop), channel) << "the freed channel is the first free one";
    // Handle and channel are separate things: the loop now sits on the channel the old handle once
    // had, and stopping by channel number would silence it.
    audio()->stopEffect(shot);
    EXPECT_EQ(mixer_->channelOf(loop), channel);
}

TEST_F(AudioMixerTest, DecodesMp3AndRejectsJunkOnce) {
    audio()->preloadEffect("tone.mp3");
    EXPECT_NE(audio()->playEffect("tone.mp3"), 0u);
    EXPECT_EQ(audio()->playEffect("not_a_sound.mp3"), 0u);
    EXPECT_EQ(audio()->playEffect("not_a_sound.mp3"), 0u);
    // The second attempt fails just like the first but adds no further line.
    EXPECT_EQ(linesMentioning("\"not_a_sound.mp3\""), 1u);

    audio()->playBackgroundMusic("tone.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->setBackgroundMusicVolume(0.0f);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying()) << "silent music keeps running";
    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->history().empty()) << "real sound keeps no history";
}

}  // namespace
