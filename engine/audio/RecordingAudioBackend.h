#pragma once
// Plays nothing and writes down every call: used headless, without a sound
// device, and in tests.

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundHistory.h"

namespace eng {

class RecordingAudioBackend : public AudioBackend {
public:
    bool playMusic(const std::string& name, const std::string& path, bool loop, std::string& error) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override { return musicPlaying_; }

    bool preloadEffect(const std::string& path, std::string& error) override;
    bool playEffect(const EffectRequest& request, std::string& error) override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    const std::vector<SoundEvent>& history() const { return history_; }
    void clearHistory() { history_.clear(); }

private:
    void add(SoundEventKind kind, const std::string& file = "", bool loop = false, unsigned handle = 0,
             float volume = 0.0f);

    std::vector<SoundEvent> history_;
    // Nothing ends by itself here: music started plays until stopped.
    bool musicPlaying_ = false;
};

}  // namespace eng
