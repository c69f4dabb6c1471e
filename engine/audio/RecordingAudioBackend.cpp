/*
 * Stands in for real sound by appending calls to `history_` in order, so the list shows what the
 * game asked for. It opens no files and reports success for every play or preload.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace eng {

void RecordingAudioBackend::add(SoundEventKind kind, const std::string& file, bool loop, unsigned handle,
                                float volume) {
    SoundEvent e;
    e.kind = kind;
    e.file = file;
    e.loop = loop;
    e.handle = handle;
    e.volume = volume;
    history_.push_back(std::move(e));
}

// Records the resource name and ignores the resolved path, so history does not depend on where
// files are installed.
bool RecordingAudioBackend::playMusic(const std::string& name, const std::string&, bool loop, std::string&) {
    add(SoundEventKind::Music, name, loop);
    // Stays true until `stopMusic`, even for a track that does not loop, since no time passes
    // here.
    musicPlaying_ = true;
    return true;
}

void RecordingAudioBackend::stopMusic() {
    add(SoundEventKind::StopMusic);
    musicPlaying_ = false;
}

void RecordingAudioBackend::setMusicVolume(float volume) { add(SoundEventKind::Volume, "music", false, 0, volume); }

// Preloading makes no sound and leaves no history entry.
bool RecordingAudioBackend::preloadEffect(const std::string&, std::string&) { return true; }

bool RecordingAudioBackend::playEffect(const EffectRequest& r, std::string&) {
    // Pan and gain are not recorded.
    add(SoundEventKind::Effect, r.name, r.loop, r.handle);
    return true;
}

void RecordingAudioBackend::stopEffect(unsigned handle) { add(SoundEventKind::StopEffect, "", false, handle); }

void RecordingAudioBackend::stopAllEffects() { add(SoundEventKind::StopAll); }

void RecordingAudioBackend::setEffectsVolume(float volume) { add(SoundEventKind::Volume, "effects", false, 0, volume); }

}  // namespace eng
