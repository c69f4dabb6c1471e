#pragma once
// Background music and sound effects by resource name ("click_btn.mp3" is
// looked up in the search paths). One instance, main thread only.
//
// The back-end is chosen on first use: SDL_mixer when a sound device opens,
// otherwise (SDL_AUDIODRIVER=dummy, no device) a recorder that plays nothing
// and keeps a history of every call for tests and the automation driver.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/SoundHistory.h"

namespace eng {

class AudioBackend;
class MixerAudioBackend;
class RecordingAudioBackend;

class AudioEngine {
public:
    static AudioEngine* getInstance();

    // --- background music ---
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    // 0..1; kept across tracks.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    bool isBackgroundMusicPlaying();

    // --- effects ---
    // A handle for stopEffect, or 0 when the file is missing or cannot be played.
    // Pitch is accepted for callers' sake and not applied.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    // A stale handle (effect ended, channel reused) stops nothing.
    void stopEffect(unsigned handle);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    // Decodes ahead so the first play does not stutter.
    void preloadEffect(const std::string& file);

    // --- back-end ---
    // Plays nothing from now on and records every call (drops the sound device if open).
    void useRecordingBackend();
    // Opens the sound device even with the dummy driver; false (and recording) if it does not open.
    bool useMixerBackend();
    bool isRecording();
    // The recording back-end's history; empty while real sound plays.
    const std::vector<SoundEvent>& history();
    void clearHistory();
    // One line per history entry, e.g. "effect click_btn.mp3 loop=0 handle=3".
    std::string describeHistory();
    // The mixer back-end, for tests that look at channels; null while recording.
    MixerAudioBackend* mixer();

    // Stops everything, closes the device, forgets caches, history, handles,
    // volumes and the back-end choice (between tests).
    void reset();

private:
    AudioEngine();
    ~AudioEngine();
    enum class Choice { Automatic, Recording, Mixer };

    AudioBackend& backend();
    void openChosenBackend();
    // Full path, or "" after one log line per missing name. In the page a sound of the second
    // package still on its way is not waited for (the game would stop): "" and `coming` set.
    std::string resolve(const std::string& file, bool* coming = nullptr);
    // Music asked for before its file arrived starts once the package lands, unless other
    // music or a stop was asked for meanwhile.
    void playWhenLanded(const std::string& file, bool loop);
    void reportOnce(const std::string& file, const char* what, const std::string& detail = "");

    Choice choice_ = Choice::Automatic;
    std::unique_ptr<AudioBackend> backend_;
    RecordingAudioBackend* recording_ = nullptr;  // backend_ when it records
    MixerAudioBackend* mixer_ = nullptr;          // backend_ when it plays
    bool deviceFailureReported_ = false;
    std::set<std::string> reported_;
    unsigned nextHandle_ = 1;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::string laterMusic_;  // "" when no music waits for its file
    bool laterMusicLoops_ = true;
#ifdef __EMSCRIPTEN__
    bool laterMusicWatched_ = false;  // only the page's packages come later
#endif
};

}  // namespace eng
