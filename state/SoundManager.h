#pragma once
// The single entry to the audio engine: the global sound switch, one-shot and
// looping effects, a rate-limited effect for continuous gestures, and muting
// the music around full-screen advertisements.

#include <string>
#include <vector>

struct LOOPEFFECT {
    std::string name;
    unsigned id = 0;
};

class SoundManager {
public:
    static SoundManager* getInstance();

    virtual bool getSoundFlag() const { return SoundFlag; }
    virtual void setSoundFlag(bool on) { SoundFlag = on; }

    unsigned playEffect(const std::string& file);
    void playLoopEffect(const std::string& file);
    void stopLoopEffect(const std::string& file);
    void stopAllLoopEffect();
    void stopAllEffect();
    // Plays at most once per `seconds`, shared by all files.
    void playTimeEffect(const std::string& file, float seconds);
    void playBgSound(const std::string& file);
    void playSound();
    // The click of the button that has just switched sound off: it is heard
    // once, after everything else was stopped, although the switch is off now.
    void playSwitchOffClick(const std::string& file);
    void stopSound();
    void stopBgSoundAD();
    void playBgSoundAD();
    void playClickToolDouDou() { playEffect("doudou.mp3"); }
    void playAddTool() { playEffect("daojuchuxian.mp3"); }

    const std::vector<LOOPEFFECT>& getLoopEffects() const { return loopEffects_; }
    void reset();

protected:
    SoundManager() = default;
    virtual ~SoundManager() = default;

private:
    std::vector<LOOPEFFECT> loopEffects_;
    bool timedBusy_ = false;
    bool SoundFlag = true;
};
