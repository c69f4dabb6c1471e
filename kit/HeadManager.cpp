/*
 * Puts guide hands and rings on a layer and finds them again by name, without storing pointers to
 * them. Each hand is created and scaled, passed through keepHandOnScreen, and only then
 * positioned, because that call may move the target points. Separate names keep the kinds apart: a
 * new tapping hand clears the tapping and gliding hands and the rings, while a hint replaces just
 * an earlier hint.
 */
#include "kit/HeadManager.h"

#include <string>

#include "app/Layers.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "kit/HandOnScreen.h"
#include "kit/NodePlace.h"

using namespace eng;

namespace {

const char* const kClickHead = "click_head";
const char* const kMoveHead = "move_head";
const char* const kHintHead = HeadManager::kHintName;
const char* const kGuideRing = "tishiquan_head";
// One above the dragged picture.
const int kHintZ = 101;

struct HeadSpot {
    int position;
    Vec2 fraction;  // of the node's box
};
// clang-format off
const HeadSpot kHeadSpots[] = {
    {HEAD_BOTTOM_LEFT, {0.0f, 0.0f}},
    {HEAD_RIGHT_CENTER, {1.0f, 0.5f}},
    {HEAD_CENTER, {0.5f, 0.5f}},
};
// clang-format on

void removeEveryChildNamed(const std::string& name, Node* layer = nullptr) {
    // Without a layer the effect layer is searched. The search repeats after each removal because
    // it yields one child at a time, and addMoveHead can leave several hands with the same name.
    if (!layer) layer = EffectLayer::getInstance();
    while (Node* child = layer->getChildByName(name)) child->removeFromParent();
}

Node* hintLayer(Node* layer) { return layer ? layer : EffectLayer::getInstance(); }

}  // namespace

HeadManager* HeadManager::getInstance() {
    // Made at the first call and never deleted. It has no fields: the children of the layers are
    // the record of what is shown.
    static HeadManager* instance = new HeadManager();
    return instance;
}

bool HeadManager::isHand(const Node* node) {
    const std::string& name = node->getName();
    return name == kClickHead || name == kMoveHead || name == kHintHead;
}

// For a node of 200 by 100 at (300, 200), scale 0.5 and anchor (0.5, 0.5), HEAD_RIGHT_CENTER gives
// an offset of (0.5, 0) and so the point (350, 200) in the parent's space. The parent then
// converts it to world coordinates.
Vec2 HeadManager::headPoint(const Node* node, int position) {
    Vec2 local = node->getPosition();
    for (const HeadSpot& spot : kHeadSpots) {
        if (spot.position != position) continue;
        Vec2 offset = spot.fraction - node->getAnchorPoint();
        const Size& size = node->getContentSize();
        local += Vec2(offset.x * size.width * node->getScaleX(), offset.y * size.height * node->getScaleY());
    }
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(local) : local;
}

namespace {

void tapForever(Sprite* hand) {
    auto tapping = Animation::create({"head_click1.png", "head_click2.png"}, 0.3);
    tapping->setRestoreFirstFrame(true);
    hand->runAction(RepeatForever::create(Animate::create(tapping.get()).get()));
}

// The fingertips on the pictures: the tapping hand's (30 and 105 pixels from the left and the
// bottom of its 120 x 137, as pictures/hands.py draws it), and the gliding hand's top left corner.
constexpr Vec2 kClickFingertip{0.25f, 105.0f / 137.0f};
constexpr Vec2 kMoveFingertip{0.0f, 1.0f};

}  // namespace

namespace {

// A tapping hand named `name` with its fingertip at the world point `at`, kept on the screen.
RefPtr<Sprite> tappingHandAt(Vec2 at, const char* name) {
    auto hand = Sprite::create("head_click1.png");
    hand->setName(name);
    hand->setScale(kit::designScale());
    // keepHandOnScreen changes `at` through this pointer, so the position must be set after the
    // call.
    Vec2* points[] = {&at};
    kit::keepHandOnScreen(hand.get(), kClickFingertip, points);
    hand->setPosition(at);
    return hand;
}

}  // namespace

void HeadManager::addClickHead(Node* node, int position) {
    // Clearing comes before the null check, so a call with a null node just removes what is shown.
    // An idle hint stays.
    removeClickHead();
    removeMoveHead();
    removeGuideHead();
    if (!node) return;
    RefPtr<Sprite> hand = tappingHandAt(headPoint(node, position), kClickHead);
    EffectLayer::getInstance()->addChild(hand.get(), kHintZ);
    tapForever(hand.get());
}

Rect HeadManager::clickHeadBox(Node* node, int position) {
    return node ? tapHandBox(headPoint(node, position)) : Rect();
}

// The hand is built just to be measured and is released on return. It goes through the same
// turning and shifting as a real one, so the box matches what would be drawn.
Rect HeadManager::tapHandBox(Vec2 at) {
    // The effect layer covers the screen from its corner: its space is the world's.
    return tappingHandAt(at, kHintHead)->getBoundingBox();
}

// Removing one child is enough, since addClickHead clears the earlier hand before it adds another.
void HeadManager::removeClickHead() { EffectLayer::getInstance()->removeChildByName(kClickHead); }

void HeadManager::addMoveHead(Vec2 from, Vec2 to) {
    auto hand = Sprite::create("head_move.png");
    hand->setName(kMoveHead);
    hand->setScale(kit::designScale());
    Vec2* points[] = {&from, &to};
    kit::keepHandOnScreen(hand.get(), kMoveFingertip, points);
    hand->setPosition(from);
    // A weak reference, because the hand owns the action and a strong one would keep the hand
    // alive through it.
    WeakRef<Sprite> self(hand.get());
    // MoveTo heads for a fixed point, so each round must jump back to the start or the hand would
    // stay at `to` after the first. `from` is captured after keepHandOnScreen has adjusted it, so
    // later rounds start where the first did.
    auto glide =
        Sequence::create(EaseExponentialOut::create(MoveTo::create(3.0, to).get()), CallFunc::create([self, from] {
                             if (Sprite* h = self.get()) h->setPosition(from);
                         }));
    hand->runAction(RepeatForever::create(glide.get()).get());
    EffectLayer::getInstance()->addChild(hand.get(), kHintZ);
}

void HeadManager::addMoveHead(Node* fromNode, Node* toNode) {
    if (!fromNode || !toNode) return;
    addMoveHead(kit::worldPositionOf(fromNode), kit::worldPositionOf(toNode));
}

void HeadManager::removeMoveHead() { removeEveryChildNamed(kMoveHead); }

Node* HeadManager::addHintHead(Vec2 from, Vec2 to, const Rect& keepClear, double seconds, const Vec2* via,
                               Node* layer) {
    // Clears an earlier hint on this layer only; one on another layer stays until removeHintHead
    // is called with that layer.
    removeHintHead(layer);
    auto hand = Sprite::create("head_move.png");
    hand->setName(kHintHead);
    hand->setScale(kit::designScale());
    Size size(hand->getContentSize().width * hand->getScaleX(), hand->getContentSize().height * hand->getScaleY());
    // Beside what it points at: to its right, or to its left where the right would run off the screen.
    if (kit::boxAround(to, kMoveFingertip, size).intersectsRect(keepClear)) {
        to.x = keepClear.maxX();
        if (to.x + size.width > Director::getInstance()->getSafeAreaRect().maxX()) to.x = keepClear.minX();
    }
    // Without `via` the start point is passed twice, which adds no further demand on how the hand
    // is turned.
    Vec2 middle = via ? *via : from;
    Vec2* points[] = {&from, &middle, &to};
    kit::keepHandOnScreen(hand.get(), kMoveFingertip, points);
    hand->setPosition(from);
    // The time is shared out, not added: with `via` and 2 seconds, each of the two parts takes 1
    // second. Each part eases out on its own, so the hand slows down at the middle point as well.
    RefPtr<Action> glide = EaseExponentialOut::create(MoveTo::create(seconds, to).get());
    if (via)  // two parts: to the first place, then on to the second
        glide = Sequence::create(EaseExponentialOut::create(MoveTo::create(seconds / 2, middle).get()),
                                 EaseExponentialOut::create(MoveTo::create(seconds / 2, to).get()));
    hand->runAction(glide.get());
    hintLayer(layer)->addChild(hand.get(), kHintZ);
    // The layer keeps the hand alive; the returned pointer does not own it and must not be used
    // once the hint is removed.
    return hand.get();
}

// As in addHintHead, the world point is set as the position without conversion, so a given layer
// must have its origin at the screen's corner and no scale of its own.
Node* HeadManager::addTapHintHead(Vec2 at, Node* layer) {
    removeHintHead(layer);
    RefPtr<Sprite> hand = tappingHandAt(at, kHintHead);
    tapForever(hand.get());
    hintLayer(layer)->addChild(hand.get(), kHintZ);
    return hand.get();
}

void HeadManager::removeHintHead(Node* layer) { removeEveryChildNamed(kHintHead, layer); }

// DropView calls this at the start and end of a drag. The tapping hand and the idle hint have
// other names and are not affected.
void HeadManager::setMoveHeadVisible(bool visible) {
    for (const auto& child : EffectLayer::getInstance()->getChildren())
        if (child->getName() == kMoveHead) child->setVisible(visible);
}

void HeadManager::addParticleGuideHead(Node* node, float factor) {
    if (!node) return;
    auto ring = ParticleSystem::create("head_quan.plist");
    ring->setName(kGuideRing);
    // The tag is what removeGuideHead(node) searches by, so nodes with equal tags cannot be told
    // apart there.
    ring->setTag(node->getTag());
    ring->setScale(kit::designScale() * factor);
    EffectLayer::getInstance()->addChild(ring.get(), kHintZ);
    ring->setPosition(kit::worldPositionOf(node));
}

void HeadManager::removeGuideHead() { removeEveryChildNamed(kGuideRing); }

void HeadManager::removeGuideHead(Node* node) {
    if (!node) return;
    // The ring is remembered and removed after the loop, because removing it inside would change
    // the child list while it is being walked. If a node was given two rings, two calls are
    // needed.
    Node* ring = nullptr;
    for (const auto& child : EffectLayer::getInstance()->getChildren()) {
        if (child->getName() == kGuideRing && child->getTag() == node->getTag()) {
            ring = child.get();
            break;
        }
    }
    if (ring) ring->removeFromParent();
}
