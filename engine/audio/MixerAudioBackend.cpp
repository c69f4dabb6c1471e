/*
 * Plays music and effects through SDL_mixer. Effects are decoded once into `chunks_` and started
 * on whichever channel is free, while music is a single stream that is replaced on each play. Two
 * tables must agree: `channels_` holds the handle and gain last used on a channel, and
 * `channelOfHandle_` leads from a handle back to its channel. A sound that ends by itself leaves
 * its entries behind; they are dropped when the channel is reused or the effect is stopped.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Enough for the overlapping one-shots of a busy gesture plus a few loops.
constexpr int kChannels = 32;

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 becomes 64; out-of-range input is clamped first.
int mixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(float musicVolume, float effectsVolume, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Formats that are not built in are simply not offered; loading such a file fails later with its own message.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is copied before the clean-up calls, which could change it. They then undo
        // the earlier steps in reverse order.
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The count actually granted sizes `channels_`, so channel numbers can index it directly.
    int channels = Mix_AllocateChannels(kChannels);
    Mix_VolumeMusic(mixerVolume(musicVolume));
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(effectsVolume, channels));
}

MixerAudioBackend::MixerAudioBackend(float effectsVolume, int channels)
    : effectsVolume_(effectsVolume), channels_(static_cast<size_t>(std::max(channels, 0))) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback must end before music and chunks are freed, and both must be freed before the
    // device is closed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::playMusic(const std::string&, const std::string& path, bool loop, std::string& error) {
    // The old track is released first, so a failed load leaves silence, not the previous music.
    stopMusic();
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        error = Mix_GetError();
        return false;
    }
    // For music the argument counts plays, so 1 means once; -1 repeats without end.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        error = Mix_GetError();
        return false;
    }
    return true;
}

void MixerAudioBackend::stopMusic() {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
}

void MixerAudioBackend::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

bool MixerAudioBackend::isMusicPlaying() const { return Mix_PlayingMusic() != 0; }

Mix_Chunk* MixerAudioBackend::chunkFor(const std::string& path, std::string& error) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    // Only successful loads are cached, so a file that failed is tried again on the next request.
    // Cached chunks stay loaded until the back-end is destroyed, which keeps them valid for
    // playing channels.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    chunks_.emplace(path, chunk);
    return chunk;
}

bool MixerAudioBackend::preloadEffect(const std::string& path, std::string& error) {
    return chunkFor(path, error) != nullptr;
}

bool MixerAudioBackend::playEffect(const EffectRequest& r, std::string& error) {
    Mix_Chunk* chunk = chunkFor(r.path, error);
    if (!chunk) return false;
    // Unlike for music, this argument counts extra repeats, so 0 plays the effect once. Channel -1
    // picks the first free one.
    int channel = Mix_PlayChannel(-1, chunk, r.loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= channels_.size()) {
        if (channel >= 0) Mix_HaltChannel(channel);
        error = "no free channel";
        return false;
    }
    // The channel may still carry the handle of an effect that ended by itself:
    // that handle no longer owns it, so stopping it later must not cut this one.
    ChannelUse& use = channels_[static_cast<size_t>(channel)];
    // If handle 3 ended on channel 0 and handle 9 now starts there, 3 is erased, and a late
    // `stopEffect(3)` finds nothing.
    if (use.handle) channelOfHandle_.erase(use.handle);
    use.handle = r.handle;
    use.gain = r.gain;
    channelOfHandle_[r.handle] = channel;

    // Volume and panning belong to the channel and outlast a sound, so both are set again for each
    // effect.
    applyChannelVolume(channel);
    // Pitch has no counterpart in SDL_mixer: callers may pass it, it is not applied.
    float pan = std::clamp(r.pan, -1.0f, 1.0f);
    // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, and the centre keeps
    // both at 255.
    auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);  // 255/255 removes the effect left by an earlier sound
    return true;
}

// Clears both directions of the mapping; an unknown handle is ignored.
void MixerAudioBackend::forget(unsigned handle) {
    auto it = channelOfHandle_.find(handle);
    if (it == channelOfHandle_.end()) return;
    channels_[static_cast<size_t>(it->second)].handle = 0;
    channelOfHandle_.erase(it);
}

int MixerAudioBackend::channelOf(unsigned handle) const {
    auto it = channelOfHandle_.find(handle);
    if (it == channelOfHandle_.end()) return -1;
    // An entry can outlive its sound, so the mixer is asked whether the channel is still playing.
    return Mix_Playing(it->second) ? it->second : -1;
}

void MixerAudioBackend::stopEffect(unsigned handle) {
    auto it = channelOfHandle_.find(handle);
    if (it == channelOfHandle_.end()) return;
    // Must come before `forget`, which erases the entry `it` points to.
    Mix_HaltChannel(it->second);
    forget(handle);
}

void MixerAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
    for (auto& use : channels_) use.handle = 0;
    channelOfHandle_.clear();
}

void MixerAudioBackend::applyChannelVolume(int channel) {
    // The two factors multiply: gain 0.5 with effects volume 0.5 gives 0.25, which is 32 of 128.
    Mix_Volume(channel, mixerVolume(channels_[static_cast<size_t>(channel)].gain * effectsVolume_));
}

void MixerAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    // Covers sounds already playing, each with its own gain. Idle channels are set too, which does
    // no harm, since `playEffect` sets them again.
    for (size_t c = 0; c < channels_.size(); ++c) applyChannelVolume(static_cast<int>(c));
}

}  // namespace eng
