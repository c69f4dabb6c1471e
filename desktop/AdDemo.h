#pragma once
// The desktop host's advertising demo (off unless asked for): a banner, an
// interstitial and a reward video of our own drawing, so the game's
// advertising flows can be seen and played on a desktop. The host draws them
// above the game, outside its layers; a full-screen one takes every touch.
// Each loads a few seconds after the game's start (onAllInit), and again a
// while after it was shown; the host's callbacks then reach the game on its
// engine thread as a phone's would. Timers run on the engine's clock.

#include <string>

#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"

class MethodTableHost;

class AdDemo {
public:
    // Seconds of game time.
    static constexpr float kBannerLoads = 2, kVideoLoads = 3, kInterstitialLoads = 5;
    static constexpr float kVideoReloads = 10, kInterstitialReloads = 12;
    // How long an interstitial holds before it may be closed, and how long a video runs to its reward.
    static constexpr int kInterstitialSeconds = 3, kVideoSeconds = 6;
    // The banner's height as a share of the window's.
    static constexpr float kBannerShare = 0.08f;

    // Puts the demo's methods into `host` (showBanner, hideBanner, getBannerHeight,
    // showInterstitial, showRewardVideo, onAllInit).
    void addTo(MethodTableHost& host);
    ~AdDemo();

    bool isShowing() const { return full_.get() != nullptr; }

private:
    enum class Kind { Interstitial, RewardVideo };
    void load(const char* what, float seconds);
    void loaded(const std::string& what);
    void placeBanner();
    void removeBanner();
    void show(Kind kind);
    void tick();
    void close();
    int bannerHeight() const;

    bool started_ = false;
    bool bannerLoaded_ = false, bannerWanted_ = false;
    bool videoReady_ = false, interstitialReady_ = false;
    eng::WeakRef<eng::Node> banner_;
    eng::WeakRef<eng::Node> full_;
    eng::RefPtr<eng::EventListenerTouchOneByOne> blocker_, bannerTouch_;
    Kind showing_ = Kind::Interstitial;
    int left_ = 0;  // seconds of the countdown still to run
};
