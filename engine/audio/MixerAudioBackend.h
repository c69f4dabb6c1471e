#pragma once
// Real sound through SDL_mixer: decoded effects cached per file, one music
// stream, and handles mapped to the mixer channels they play on.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own tag

namespace eng {

class MixerAudioBackend : public AudioBackend {
public:
    // Opens the sound device; null with `error` filled when there is none.
    static std::unique_ptr<MixerAudioBackend> open(float musicVolume, float effectsVolume, std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool playMusic(const std::string& name, const std::string& path, bool loop, std::string& error) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override;

    bool preloadEffect(const std::string& path, std::string& error) override;
    bool playEffect(const EffectRequest& request, std::string& error) override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    // The channel an effect handle still owns, or -1 (finished or reused by a later effect).
    int channelOf(unsigned handle) const;

private:
    MixerAudioBackend(float effectsVolume, int channels);
    Mix_Chunk* chunkFor(const std::string& path, std::string& error);
    void applyChannelVolume(int channel);
    void forget(unsigned handle);

    struct ChannelUse {
        unsigned handle = 0;  // 0: no effect of ours started here yet
        float gain = 1.0f;
    };

    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
    float effectsVolume_ = 1.0f;
    std::vector<ChannelUse> channels_;
    std::unordered_map<unsigned, int> channelOfHandle_;
};

}  // namespace eng
