/*
 * Counts idle time and, once it is long enough, has HeadManager show the gesture that the caller's
 * callback reports. A poll on a child node of the owner drives the count; a touch, a carried
 * picture or another visible hand sets it back to zero. Started hints also stand in one shared
 * list, through which currentGesture answers without waiting for the idle time.
 */
#include "kit/IdleHint.h"

#include "app/Layers.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "kit/HeadManager.h"

using namespace eng;

namespace {

constexpr double kPollSeconds = 0.25;
// Before every other listener; it only looks and never claims the touch.
constexpr int kWatchPriority = -200;

bool somethingCarried() {
    for (const auto& child : EffectLayer::getInstance()->getChildren())
        if (child->getName() == "drop_view" && child->isVisible()) return true;
    return false;
}

// The step's own tapping or gliding hand, which already shows the way.
bool ownHandShows() {
    for (const auto& child : EffectLayer::getInstance()->getChildren())
        if (HeadManager::isHand(child.get()) && child->getName() != HeadManager::kHintName && child->isVisible())
            return true;
    return false;
}

}  // namespace

HintPath tapHint(const Node& node) {
    Rect box = node.getWorldBoundingBox();
    // Filled in field order: from, to, target, tap. Both ends are the centre, since a tap is shown
    // at `to` alone.
    return {box.center(), box.center(), box, true};
}

// The list holds plain pointers and owns nothing, so stop and the destructor each take their hint
// out.
std::vector<IdleHint*>& IdleHint::running() {
    static std::vector<IdleHint*> hints;  // oldest first
    return hints;
}

IdleHint::~IdleHint() { std::erase(running(), this); }

bool IdleHint::currentGesture(HintPath& path) {
    const std::vector<IdleHint*>& hints = running();
    for (auto it = hints.rbegin(); it != hints.rend(); ++it)
        if ((*it)->gesture_ && (*it)->gesture_(path)) return true;
    return false;
}

void IdleHint::start(Node* owner, HintGesture gesture, Node* layer) {
    // Leaves the list and drops the old listener first, so a second start neither lists this hint
    // twice nor keeps two listeners.
    stop();
    running().push_back(this);
    gesture_ = std::move(gesture);
    layer_ = layer;
    // Kept apart from the weak `layer_`, which turns null when its node goes; that null must not
    // be read as the effect layer.
    ownLayer_ = layer != nullptr;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->onTouchBegan = [this](Touch*, Event*) {
        restart();
        return false;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_.get(), kWatchPriority);
    // The poll runs on a node of its own, so the owner's own actions keep their pace.
    RefPtr<Node> clock = Node::create();
    clock->setName("idle_hint");
    owner->addChild(clock.get());
    auto tick = Sequence::create(DelayTime::create(kPollSeconds), CallFunc::create([this] { poll(); }));
    clock->runAction(RepeatForever::create(tick.get()).get());
}

void IdleHint::stop() {
    std::erase(running(), this);
    if (listener_) Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
    listener_ = nullptr;
    restart();
}

void IdleHint::restart() {
    idle_ = 0;
    if (showing_) removeHand();
    showing_ = false;
}

void IdleHint::poll() {
    if (somethingCarried() || ownHandShows()) {
        restart();
        return;
    }
    idle_ += kPollSeconds;
    // 4 + 1.5 + 2.5 = 8 seconds: the hand is taken off, the count goes back to 4 and the code
    // below can show it anew in this same poll, so steady showings come 4 seconds apart.
    if (showing_ && idle_ >= kIdleSeconds + kGlideSeconds + kPauseSeconds) {
        removeHand();
        showing_ = false;
        idle_ = kIdleSeconds;  // the next showing follows at once
    }
    if (showing_ || idle_ < kIdleSeconds) return;
    HintPath path;
    if (!gesture_ || !gesture_(path)) return;
    Node* layer = handLayer();
    if (ownLayer_ && !layer) return;
    if (path.tap)
        HeadManager::getInstance()->addTapHintHead(path.to, layer);
    else
        HeadManager::getInstance()->addHintHead(path.from, path.to, path.target, kGlideSeconds,
                                                path.twoParts ? &path.via : nullptr, layer);
    showing_ = true;
}

Node* IdleHint::handLayer() const { return ownLayer_ ? layer_.get() : nullptr; }

void IdleHint::removeHand() {
    Node* layer = handLayer();
    if (!ownLayer_ || layer) HeadManager::getInstance()->removeHintHead(layer);
}
