/*
 * Turns sound requests by resource name into calls on one back-end, opened by the first call that
 * needs it. A play or preload request goes through resolve() for its full path, then to backend(),
 * and failures are logged once per file. mixer_ and recording_ are borrowed views of the object
 * backend_ owns, at most one of them set, so they must change together with it.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#ifdef __EMSCRIPTEN__
#include "engine/web/PagePackages.h"
#endif

namespace eng {

namespace {
// Only the exact value "dummy" counts; an unset variable or another driver lets Automatic try the
// mixer.
bool dummyDriverAsked() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::strcmp(driver, "dummy") == 0;
}
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    // Never destroyed: closing SDL during static destruction is not worth the risk.
    static AudioEngine* instance = new AudioEngine();
    return instance;
}

// Defined here, where the back-end types are complete, because unique_ptr needs the full type to
// delete its object.
AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

void AudioEngine::openChosenBackend() {
    bool wantMixer = choice_ == Choice::Mixer || (choice_ == Choice::Automatic && !dummyDriverAsked());
    if (wantMixer) {
        std::string error;
        // The current volumes go in, so volumes set before the switch carry over to the new
        // device.
        auto mixer = MixerAudioBackend::open(musicVolume_, effectsVolume_, error);
        if (mixer) {
            // The raw pointer is taken before the move, which leaves mixer empty.
            mixer_ = mixer.get();
            backend_ = std::move(mixer);
            return;
        }
        // Reported once until reset(); control then falls through to the recorder, so backend_ is
        // set on every path.
        if (!deviceFailureReported_)
            logWarning("audio: no sound device (%s); sounds are recorded, not played", error.c_str());
        deviceFailureReported_ = true;
    }
    auto recording = std::make_unique<RecordingAudioBackend>();
    recording_ = recording.get();
    backend_ = std::move(recording);
}

AudioBackend& AudioEngine::backend() {
    if (!backend_) openChosenBackend();
    return *backend_;
}

void AudioEngine::reportOnce(const std::string& file, const char* what, const std::string& detail) {
    // The key is the file alone: after one warning, a different problem with the same file stays
    // silent until reset().
    if (!reported_.insert(file).second) return;
    if (detail.empty())
        logWarning("audio: %s \"%s\"", what, file.c_str());
    else
        logWarning("audio: %s \"%s\" (%s)", what, file.c_str(), detail.c_str());
}

std::string AudioEngine::resolve(const std::string& file, bool* coming) {
    std::string path = FileUtils::getInstance()->findNow(file);
#ifdef __EMSCRIPTEN__
    if (path.empty() && laterPackageBrings(file)) {
        if (coming) *coming = true;
        // The prefix gives this notice its own key, so a later real failure of the same file is
        // still reported.
        if (reported_.insert("on its way: " + file).second)
            log("audio: \"%s\" is still on its way, not played now", file.c_str());
        return "";
    }
#else
    (void)coming;
#endif
    if (path.empty()) reportOnce(file, "no such sound file");
    return path;
}

void AudioEngine::playWhenLanded(const std::string& file, bool loop) {
    // Holds one request; a newer one replaces the older.
    laterMusic_ = file;
    laterMusicLoops_ = loop;
#ifdef __EMSCRIPTEN__
    // One callback is enough, since it reads laterMusic_ when it runs, not when it was registered.
    if (laterMusicWatched_) return;
    laterMusicWatched_ = true;
    whenLaterPackageSettles([this] {
        // Cleared before playing, so music that is still on its way can register a new wait.
        laterMusicWatched_ = false;
        std::string music;
        // Moved into a local because playBackgroundMusic clears laterMusic_, which would empty its
        // own argument.
        music.swap(laterMusic_);
        if (!music.empty()) playBackgroundMusic(music, laterMusicLoops_);
    });
#endif
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // Any new request cancels the waiting one, even if the new file turns out to be missing.
    laterMusic_.clear();
    bool coming = false;
    std::string path = resolve(file, &coming);
    if (coming) playWhenLanded(file, loop);
    if (path.empty()) return;
    std::string error;
    if (!backend().playMusic(file, path, loop, error)) reportOnce(file, "cannot play music", error);
}

void AudioEngine::stopBackgroundMusic() {
    // Without this, a package landing later would start music after the stop.
    laterMusic_.clear();
    backend().stopMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Out-of-range values are clamped, so 1.5 is stored and passed on as 1.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend().setMusicVolume(musicVolume_);
}

bool AudioEngine::isBackgroundMusicPlaying() { return backend().isMusicPlaying(); }

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain) {
    std::string path = resolve(file);
    if (path.empty()) return 0;
    EffectRequest request;
    request.name = file;
    request.path = path;
    // The number is used up only on success: after a failed start the next effect gets the same
    // handle.
    request.handle = nextHandle_;
    request.loop = loop;
    request.pan = pan;
    request.gain = std::clamp(gain, 0.0f, 1.0f);
    std::string error;
    if (!backend().playEffect(request, error)) {
        reportOnce(file, "cannot play effect", error);
        return 0;
    }
    // Unsigned overflow wraps to 0, which means "not played", so counting resumes at 1.
    if (++nextHandle_ == 0) nextHandle_ = 1;
    return request.handle;
}

void AudioEngine::stopEffect(unsigned handle) { backend().stopEffect(handle); }

void AudioEngine::stopAllEffects() { backend().stopAllEffects(); }

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend().setEffectsVolume(effectsVolume_);
}

void AudioEngine::preloadEffect(const std::string& file) {
    std::string path = resolve(file);
    if (path.empty()) return;
    std::string error;
    if (!backend().preloadEffect(path, error)) reportOnce(file, "cannot decode effect", error);
}

void AudioEngine::useRecordingBackend() {
    // The old back-end goes first, closing its device before another opens; the two views would
    // dangle if not nulled with it.
    backend_.reset();
    mixer_ = nullptr;
    recording_ = nullptr;
    choice_ = Choice::Recording;
    openChosenBackend();
}

bool AudioEngine::useMixerBackend() {
    backend_.reset();
    mixer_ = nullptr;
    recording_ = nullptr;
    choice_ = Choice::Mixer;
    openChosenBackend();
    // False means the recorder took over, and sounds still have a back-end.
    return mixer_ != nullptr;
}

bool AudioEngine::isRecording() {
    // Opens the back-end if needed, so the answer is right even before the first sound.
    backend();
    return recording_ != nullptr;
}

const std::vector<SoundEvent>& AudioEngine::history() {
    // Static, so the returned reference stays valid when there is no recorder.
    static const std::vector<SoundEvent> none;
    backend();
    return recording_ ? recording_->history() : none;
}

void AudioEngine::clearHistory() {
    // Opens nothing: before first use there is no history to clear.
    if (recording_) recording_->clearHistory();
}

std::string AudioEngine::describeHistory() { return describeSoundEvents(history()); }

MixerAudioBackend* AudioEngine::mixer() {
    // The returned pointer is borrowed and dies with the next back-end switch or reset().
    backend();
    return mixer_;
}

void AudioEngine::reset() {
    // Nothing is reopened here; the next call that needs a back-end chooses again, with Automatic
    // and full volumes.
    backend_.reset();
    mixer_ = nullptr;
    recording_ = nullptr;
    choice_ = Choice::Automatic;
    deviceFailureReported_ = false;
    reported_.clear();
    nextHandle_ = 1;
    musicVolume_ = 1.0f;
    effectsVolume_ = 1.0f;
    laterMusic_.clear();
}

}  // namespace eng
