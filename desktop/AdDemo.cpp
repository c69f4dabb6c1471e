/*
 * Plays the part of an advertising network on the desktop, with a banner strip, an interstitial
 * and a reward video drawn by the engine itself. The game's requests arrive through the functions
 * that addTo puts into the host's table, and the answers go back through the game's native
 * callbacks. onAllInit starts a timed load for each kind; a finished load sets a ready flag, which
 * show() uses up and close() earns back with a new load. The banner needs both a finished load and
 * a request, in either order.
 */
#include "desktop/AdDemo.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "host/HostBridge.h"
#include "host/NativeCallbacks.h"
#include "state/LanguageManager.h"

using namespace eng;

namespace {

// Above every layer, popup and the grown-ups' gate; the host's notices still go over it.
constexpr int kAdZ = 95000;
// Before the screenshot view (-100) and every view of the game.
constexpr int kAdTouchPriority = -1000;
constexpr Color4B kScreen{255, 242, 196, 255};     // honey pale
constexpr Color4B kBannerFill{236, 228, 255, 255}; // lilac pale
constexpr Color4B kInk{90, 52, 112, 255};
constexpr Color4B kTag{227, 161, 47, 255};         // honey deep
constexpr Color4B kTrack{255, 212, 110, 255};      // honey
constexpr Color4B kFill{47, 179, 145, 255};        // mint deep
constexpr const char* kIcon = "common/trinketta_icon.png";
constexpr const char* kClose = "kefu/close.png";
constexpr const char* kReward = "pingfen_res/neirong.png";

// May be null before the first scene runs, which is why placeBanner and show test it first.
Scene* scene() { return Director::getInstance()->getRunningScene(); }
Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }

RefPtr<Label> text(const std::string& words, float size, Color4B ink) {
    RefPtr<Label> label = Label::create(words, size);
    label->setTextColor(ink);
    return label;
}

// The small advertisement mark in the player's language, reading on from `left`.
RefPtr<Label> adMark(float size, Vec2 left) {
    std::string words = LanguageManager::getInstance()->getInfo("ad_demo_tag");
    // Falls back to fixed letters when the language table has no text for the key, so the mark is
    // never blank.
    RefPtr<Label> mark = text(words.empty() ? "AD" : words, size, kTag);
    // Anchored at the middle of its left edge, so that a longer word in another language grows to
    // the right.
    mark->setAnchorPoint(Vec2(0, 0.5f));
    mark->setPosition(left);
    return mark;
}

// A picture scaled to `height` pixels high.
RefPtr<Sprite> picture(const char* file, float height) {
    RefPtr<Sprite> sprite = Sprite::create(file);
    float h = sprite->getContentSize().height;
    // Scales both axes alike: a picture 128 high asked for at 64 gets 0.5. One without height
    // keeps its scale and avoids a division by zero.
    if (h > 0) sprite->setScale(height / h);
    return sprite;
}

// A hidden node is never hit, which is what keeps an interstitial's cross from working before its
// countdown ends.
bool hits(Node* node, Vec2 p) { return node && node->isVisible() && node->getWorldBoundingBox().containsPoint(p); }

}  // namespace

// The functions keep `this`, so this object must live for as long as the host may call them.
void AdDemo::addTo(MethodTableHost& host) {
    host.addVoid("onAllInit", [this] {
        // A repeated onAllInit must not start a second round of loads.
        if (started_) return;
        started_ = true;
        load("banner", kBannerLoads);
        load("video", kVideoLoads);
        load("interstitial", kInterstitialLoads);
    });
    host.addVoid("showSplash", [] {});
    host.addText("getBannerHeight", [this] { return std::to_string(bannerHeight()); });
    host.addVoid("showBanner", [this] {
        // The wish is remembered even when nothing has loaded yet; loaded() then places the
        // banner.
        bannerWanted_ = true;
        placeBanner();
    });
    host.addVoid("hideBanner", [this] {
        bannerWanted_ = false;
        removeBanner();
    });
    host.addVoid("showInterstitial", [this] { show(Kind::Interstitial); });
    host.addVoid("showRewardVideo", [this] { show(Kind::RewardVideo); });
}

AdDemo::~AdDemo() {
    // Asks whether a director still exists instead of creating a new one during shutdown.
    if (!Director::peekInstance()) return;
    // The timers and the listeners below call back into this object, so they have to go before it
    // does.
    scheduler()->unscheduleAllForTarget(this);
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    if (blocker_) events->removeEventListener(blocker_.get());
    if (bannerTouch_) events->removeEventListener(bannerTouch_.get());
}

// The same rounded number goes to the game and into the strip's height, so the room the game
// leaves and the strip agree.
int AdDemo::bannerHeight() const {
    return static_cast<int>(std::lround(Director::getInstance()->getWinSize().height * kBannerShare));
}

// Waits `seconds` and then reports the load once. The key contains the kind, so the loads of
// different kinds run side by side.
void AdDemo::load(const char* what, float seconds) {
    std::string key = std::string("ad demo ") + what;
    scheduler()->schedule(
        this, key, seconds,
        [this, key, what = std::string(what)](float) {
            // The timer would repeat, so it takes itself off the first time it fires.
            scheduler()->unschedule(this, key);
            loaded(what);
        },
        false);
}

void AdDemo::loaded(const std::string& what) {
    eng::log("host: advertising demo: the %s has loaded", what.c_str());
    // Told through the game's own entry points, as a phone's advertising network tells it.
    if (what == "banner") {
        // The flag is set before the game is told, so a showBanner made in answer already finds
        // the banner loaded; placeBanner then sees the strip and adds no second one.
        bannerLoaded_ = true;
        Java_com_trinketta_game_ADBannerManager_onBannerSuccess(nullptr, nullptr);
        placeBanner();
    } else if (what == "video") {
        videoReady_ = true;
        Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoSuccess(nullptr, nullptr);
    } else {
        interstitialReady_ = true;
        Java_com_trinketta_game_ADInterstialManager_onInterstitialSuccess(nullptr, nullptr);
    }
}

// --- the banner: a strip at the bottom, in the room the game leaves for it ---

void AdDemo::placeBanner() {
    // Called both when the load ends and when the game asks; whichever comes second places the
    // strip. An existing strip is left as it is.
    if (!bannerLoaded_ || !bannerWanted_ || banner_ || !scene()) return;
    Size win = Director::getInstance()->getWinSize();
    float h = static_cast<float>(bannerHeight());
    RefPtr<LayerColor> strip = LayerColor::create(kBannerFill, Size(win.width, h));
    strip->setName("ad_demo_banner");
    // All sizes follow the strip's height. At 100 the icon is 80 high and centred at x = 70, the
    // mark starts at x = 130, and the cross is 60 high and centred 60 from the right edge.
    RefPtr<Sprite> icon = picture(kIcon, h * 0.8f);
    icon->setPosition(h * 0.7f, h / 2);
    strip->addChild(icon.get());
    RefPtr<Label> name = text("Trinketta", h * 0.42f, kInk);
    name->setPosition(win.width / 2, h / 2);
    strip->addChild(name.get());
    strip->addChild(adMark(h * 0.3f, Vec2(h * 1.3f, h / 2)).get());
    RefPtr<Sprite> cross = picture(kClose, h * 0.6f);
    cross->setName("close");
    cross->setPosition(win.width - h * 0.6f, h / 2);
    strip->addChild(cross.get());
    scene()->addChild(strip.get(), kAdZ);
    banner_ = strip.get();

    // One listener serves every later strip. It stays registered while no strip is shown, and the
    // test of banner_ then lets touches pass.
    if (bannerTouch_) return;
    bannerTouch_ = EventListenerTouchOneByOne::create();
    bannerTouch_->setSwallowTouches(true);
    // Touches on the banner are the banner's; its cross closes it for the run.
    bannerTouch_->onTouchBegan = [this](Touch* touch, Event*) {
        return banner_ && !full_ && hits(banner_.get(), touch->getLocation());
    };
    bannerTouch_->onTouchEnded = [this](Touch* touch, Event*) {
        Node* strip = banner_.get();
        // Only the place where the finger lifts decides: a touch that began elsewhere on the strip
        // still closes it when it ends on the cross.
        if (!strip || !hits(strip->getChildByName("close"), touch->getLocation())) return;
        removeBanner();
        // Nothing loads a banner again, since its load starts only in onAllInit, which runs its
        // body once. Later showBanner calls therefore place nothing.
        bannerLoaded_ = false;
        Java_com_trinketta_game_ADBannerManager_onBannerClose(nullptr, nullptr);
    };
    // One step after the full-screen blocker, which must hear touches first.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(bannerTouch_.get(),
                                                                                   kAdTouchPriority + 1);
}

void AdDemo::removeBanner() {
    // Does nothing when no strip is shown. The loaded flag stays set, so a later showBanner brings
    // the strip back without a new load.
    if (Node* strip = banner_.get()) strip->removeFromParentAndCleanup(true);
    banner_.reset();
}

// --- the full-screen ones ---

void AdDemo::show(Kind kind) {
    // A reference, so that clearing it below uses up the flag of the chosen kind.
    bool& ready = kind == Kind::RewardVideo ? videoReady_ : interstitialReady_;
    // One full-screen advertisement at a time. A refused request is only logged; the game gets no
    // callback for it.
    if (!ready || full_ || !scene()) {
        eng::log("host: advertising demo: no %s ready to show", kind == Kind::RewardVideo ? "reward video" : "interstitial");
        return;
    }
    ready = false;
    showing_ = kind;
    left_ = kind == Kind::RewardVideo ? kVideoSeconds : kInterstitialSeconds;
    Size win = Director::getInstance()->getWinSize();
    // Sizes below are given for a window 680 high: at 720 u is about 1.06, and the 64-unit cross
    // is about 68 pixels high.
    float u = win.height / 680;  // one design unit
    RefPtr<LayerColor> screen = LayerColor::create(kScreen, win);
    screen->setName(kind == Kind::RewardVideo ? "ad_demo_video" : "ad_demo_interstitial");

    RefPtr<Sprite> art = kind == Kind::RewardVideo ? picture(kReward, 200 * u) : picture(kIcon, 260 * u);
    art->setPosition(win.width / 2, win.height * 0.56f);
    // A video moves; a picture bobs gently.
    float base = art->getScale();
    art->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.5, base * 1.08f), ScaleTo::create(0.5, base))));
    screen->addChild(art.get());
    RefPtr<Label> name = text("Trinketta", 44 * u, kInk);
    name->setPosition(win.width / 2, win.height * 0.22f);
    screen->addChild(name.get());
    screen->addChild(adMark(30 * u, Vec2(40 * u, win.height - 44 * u)).get());
    RefPtr<Label> count = text(std::to_string(left_), 40 * u, kInk);
    count->setName("countdown");
    count->setPosition(win.width - 60 * u, win.height - 50 * u);
    screen->addChild(count.get());
    RefPtr<Sprite> cross = picture(kClose, 64 * u);
    cross->setName("close");
    cross->setPosition(win.width - 150 * u, win.height - 50 * u);
    // An interstitial can be closed once its countdown has run; a video at any time, for nothing before its end.
    cross->setVisible(kind == Kind::RewardVideo);
    screen->addChild(cross.get());
    if (kind == Kind::RewardVideo) {
        float width = win.width * 0.6f;
        RefPtr<LayerColor> track = LayerColor::create(kTrack, Size(width, 14 * u));
        track->setPosition((win.width - width) / 2, win.height * 0.1f);
        // Starts with no width; tick() finds it through the names "track" and "progress" and
        // widens it every second.
        RefPtr<LayerColor> done = LayerColor::create(kFill, Size(0, 14 * u));
        done->setName("progress");
        track->addChild(done.get());
        track->setName("track");
        screen->addChild(track.get());
    }
    // One above the banner, so that the strip is covered as well.
    scene()->addChild(screen.get(), kAdZ + 1);
    full_ = screen.get();

    // Made anew for each showing and removed in close(); left in place it would go on swallowing
    // every touch in the game.
    blocker_ = EventListenerTouchOneByOne::create();
    blocker_->setSwallowTouches(true);
    blocker_->onTouchBegan = [](Touch*, Event*) { return true; };  // nothing under it hears a touch
    blocker_->onTouchEnded = [this](Touch* touch, Event*) {
        if (full_ && hits(full_->getChildByName("close"), touch->getLocation())) close();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(blocker_.get(), kAdTouchPriority);
    scheduler()->schedule(this, "ad demo countdown", 1, [this](float) { tick(); }, false);
}

// Runs once a second while a full-screen advertisement is up. left_ holds whole seconds and stops
// at 0; the screen then waits for the player to close it.
void AdDemo::tick() {
    Node* screen = full_.get();
    if (!screen || left_ <= 0) return;
    --left_;
    if (auto* count = dynamic_cast<Label*>(screen->getChildByName("countdown")))
        count->setString(left_ > 0 ? std::to_string(left_) : "");
    // Only a video has a track. The cast keeps the division from being done in whole numbers: with
    // 3 of 10 seconds left the bar would fill 0.7 of its track.
    if (Node* track = screen->getChildByName("track")) {
        float share = 1 - static_cast<float>(left_) / kVideoSeconds;
        Node* done = track->getChildByName("progress");
        done->setContentSize(Size(track->getContentSize().width * share, track->getContentSize().height));
    }
    if (left_ == 0) {
        scheduler()->unschedule(this, "ad demo countdown");
        // This matters for the interstitial; the cross of a video has been visible from the start.
        screen->getChildByName("close")->setVisible(true);
    }
}

void AdDemo::close() {
    // The outcome and the kind are read first, because a callback below that opened the other kind
    // would overwrite left_ and showing_.
    bool earned = left_ == 0;
    Kind kind = showing_;
    // A video closed early still has its countdown running; after a full run it is already off.
    scheduler()->unschedule(this, "ad demo countdown");
    if (Node* screen = full_.get()) screen->removeFromParentAndCleanup(true);
    // Cleared before the game is told, so that its callback finds no advertisement in the way.
    full_.reset();
    if (blocker_) Director::getInstance()->getEventDispatcher()->removeEventListener(blocker_.get());
    blocker_.reset();
    if (kind == Kind::Interstitial) {
        Java_com_trinketta_game_ADInterstialManager_onInterstitialCloseComplete(nullptr, nullptr);
        load("interstitial", kInterstitialReloads);
    } else {
        // Only a video watched to 0 reports completion; one closed earlier reports a plain close.
        // Either way the next one starts loading.
        if (earned)
            Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoCloseComplete(nullptr, nullptr);
        else
            Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoClose(nullptr, nullptr);
        load("video", kVideoReloads);
    }
}
