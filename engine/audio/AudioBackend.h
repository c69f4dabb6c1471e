#pragma once
// The one interface the audio engine drives: real sound through SDL_mixer, or
// a recorder that plays nothing. Files arrive already resolved to a full path;
// `name` is the resource name the game asked for.

#include <string>

namespace eng {

struct EffectRequest {
    std::string name;
    std::string path;
    unsigned handle = 0;  // given out by the engine, never 0
    bool loop = false;
    float pan = 0.0f;   // -1 left .. 1 right
    float gain = 1.0f;  // 0..1, before the effects volume
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // False with `error` filled when the sound could not be started.
    virtual bool playMusic(const std::string& name, const std::string& path, bool loop, std::string& error) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual bool isMusicPlaying() const = 0;

    virtual bool preloadEffect(const std::string& path, std::string& error) = 0;
    virtual bool playEffect(const EffectRequest& request, std::string& error) = 0;
    virtual void stopEffect(unsigned handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace eng
