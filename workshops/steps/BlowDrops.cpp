#include "workshops/steps/BlowDrops.h"

#include <algorithm>
#include <vector>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "app/DesignSize.h"
#include "app/ScreenManager.h"
#include "engine/widgets/ProgressBar.h"
#include "state/SoundManager.h"
#include "workshops/SlotState.h"
#include "workshops/WorkshopView.h"
#include "workshops/steps/RubAway.h"

using namespace eng;

namespace {

constexpr float kDrip = 100;
constexpr double kDripSeconds = 1.5, kBlowSeconds = 0.5, kSwellSeconds = 0.6;
// A sweep of the air is followed in steps this long (design units), so a quick one takes every drop it passes.
constexpr float kSweepStep = 10;
const Vec2 kBlownAway{-60, -60};
constexpr float kBlownTurn = 20;
// A drop is small and runs: the air catches it anywhere on the trickle it runs down, and within half its size
// around (more would take the bracelet's close neighbours with it).
constexpr float kReach = 0.5f;

// Where each dripping drop rests: the drip moves it away from there and back.
struct Resting {
    WeakRef<Node> drop;
    Vec2 place;
};

std::vector<Resting>& restingPlaces() {
    static std::vector<Resting> places;
    return places;
}

const Resting* restingOf(const Node& drop) {
    auto& places = restingPlaces();
    auto rest = std::find_if(places.begin(), places.end(), [&](const Resting& r) { return r.drop.get() == &drop; });
    return rest == places.end() ? nullptr : &*rest;
}

// Runs down from `place` while it fades out, waits, and shows at `place` again, for ever.
void drip(Node* drop, Vec2 place) {
    auto run = Spawn::create(MoveTo::create(kDripSeconds, place - Vec2(0, kDrip)), FadeTo::create(kDripSeconds, 0));
    auto back = CallFunc::create([drop, place] {
        drop->setPosition(place);
        drop->setOpacity(255);
    });
    drop->runAction(RepeatForever::create(Sequence::create(run, DelayTime::create(kDripSeconds), back).get()).get());
}

// While it can be blown a drop stays in its place in full sight and only swells a little, so a child sees every
// one left; a drop that ran off and faded would leave the gauge short with nothing to blow.
void swell(Node* drop) {
    float sx = drop->getScaleX(), sy = drop->getScaleY();
    drop->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(kSwellSeconds, sx * 0.92f, sy * 1.1f),
                                                           ScaleTo::create(kSwellSeconds, sx, sy))
                                              .get())
                        .get());
}

// The trickle of a drop, in its parent's space: from its place down to where it fades, grown by half its size.
Rect trickle(const Node& drop) {
    Rect box = drop.getBoundingBox();
    if (const Resting* rest = restingOf(drop)) {
        Vec2 up = rest->place - drop.getPosition();
        box = Rect(box.minX() + up.x, box.minY() + up.y - kDrip, box.size.width, box.size.height + kDrip);
    }
    float dx = box.size.width * kReach, dy = drop.getBoundingBox().size.height * kReach;
    return Rect(box.minX() - dx, box.minY() - dy, box.size.width + 2 * dx, box.size.height + 2 * dy);
}

bool inReach(const Node& drop, Vec2 point) {
    const Node* parent = drop.getParent();
    return trickle(drop).containsPoint(parent ? parent->convertToNodeSpace(point) : point);
}

}  // namespace

namespace workshop {

void startDripping(Node* drops) {
    if (!drops) return;
    auto& places = restingPlaces();
    places.erase(std::remove_if(places.begin(), places.end(), [](const Resting& r) { return !r.drop.get(); }),
                 places.end());
    for (const auto& drop : drops->getChildren()) {
        places.push_back({drop.get(), drop->getPosition()});
        drip(drop.get(), drop->getPosition());
    }
}

void holdDropsInSight(Node* drops) {
    if (!drops) return;
    for (const auto& drop : drops->getChildren()) {
        const Resting* rest = restingOf(*drop);
        if (!rest || !dropWaits(drop.get())) continue;
        drop->stopAllActions();
        drop->setPosition(rest->place);
        drop->setOpacity(255);
        swell(drop.get());
    }
}

float dropsGonePercent(const Node* drops) {
    if (!drops || drops->getChildren().empty()) return 100;
    int waiting = 0;
    for (const auto& drop : drops->getChildren()) waiting += dropWaits(drop.get());
    size_t all = drops->getChildren().size();
    return static_cast<float>(all - static_cast<size_t>(waiting)) / static_cast<float>(all) * 100;
}

}  // namespace workshop

void BlowDrops::enter(WorkshopView& shop) const {
    workshop::holdDropsInSight(shop.part(drops));
    workshop::bringTool(shop, tool.pick);
    if (*gauge) workshop::showGauge(shop, gauge);
}

void BlowDrops::picked(WorkshopView& shop) const {
    if (*loop) SoundManager::getInstance()->playLoopEffect(loop);
    workshop::attachRiding(shop, riding);
}

void BlowDrops::works(WorkshopView& shop, Vec2 point) const {
    Node* all = shop.part(drops);
    if (!all) return;
    bool blown = false;
    // The air passes over everything between the last move and this one.
    Vec2 from = shop.previousWorkingPoint();
    float step = kSweepStep * ScreenManager::getInstance()->getScreenSmallScale(kDesignWidth, kDesignHeight);
    int steps = std::clamp(static_cast<int>(from.distance(point) / step), 1, 100);
    auto passes = [&](const Node& drop) {
        for (int i = 0; i <= steps; ++i)
            if (inReach(drop, from + (point - from) * (static_cast<float>(i) / static_cast<float>(steps)))) return true;
        return false;
    };
    for (const auto& drop : all->getChildren()) {
        if (!workshop::dropWaits(drop.get()) || !passes(*drop)) continue;
        drop->stopAllActions();
        drop->setTag(workshop::kBlownDrop);
        drop->runAction(Spawn::create(MoveBy::create(kBlowSeconds, kBlownAway), RotateTo::create(kBlowSeconds, kBlownTurn),
                                      FadeTo::create(kBlowSeconds, 0))
                            .get());
        blown = true;
    }
    if (!blown || !*gauge) return;
    if (auto* bar = dynamic_cast<ProgressBar*>(shop.part(std::string(gauge) + "/bar")))
        bar->setPercentage(workshop::dropsGonePercent(all));
}

void BlowDrops::released(WorkshopView& shop) const {
    if (*loop) SoundManager::getInstance()->stopLoopEffect(loop);
    if (Node* node = shop.riding().get()) node->setVisible(false);
    Node* all = shop.part(drops);
    if (!all) return;
    for (const auto& drop : all->getChildren())
        if (workshop::dropWaits(drop.get())) return;
    workshop::useUp(shop.part(tool.pick));
    shop.changeStep(next);
}

eng::Node* BlowDrops::hintTarget(WorkshopView& shop) const {
    eng::Node* all = shop.part(drops);
    if (!all) return nullptr;
    for (const auto& drop : all->getChildren())
        if (workshop::dropWaits(drop.get())) return drop.get();
    return all;
}
