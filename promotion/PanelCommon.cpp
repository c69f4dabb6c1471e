/*
 * Gives the promotion panels their slides, timed steps, spinner placement and offline line. The
 * timing helpers work by running actions on the node they are handed, so the steps live on that
 * node and no state is kept here. The offline line is its own record: it is looked up by name on
 * each call.
 */
#include "promotion/PanelCommon.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "state/LanguageManager.h"

using namespace eng;

namespace promoted {

namespace {
constexpr double kSlideSeconds = 0.5;
constexpr const char* kOfflineLine = "no_connection";
constexpr float kOfflineFontSize = 30;
constexpr Color4B kOfflineInk{90, 52, 112, 255};  // the boards are light: a deep plum reads on all of them

// The slots' box in their parent's parent (where the line stands).
Rect slotsBox(Node* slots) {
    // The caller must make sure slots has a parent.
    Node* holder = slots->getParent();
    Rect box;
    bool first = true;
    for (const auto& slot : slots->getChildren()) {
        Rect b = slot->getBoundingBox();
        Vec2 lo = holder->convertToNodeSpace(slots->convertToWorldSpace(Vec2(b.minX(), b.minY())));
        Vec2 hi = holder->convertToNodeSpace(slots->convertToWorldSpace(Vec2(b.maxX(), b.maxY())));
        // A negative scale can swap the corners, hence min and abs: corners at x 300 and 100 give
        // a box from 100, 200 wide.
        Rect r(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y));
        // The first box replaces the default one instead of joining it, which would stretch the
        // result towards the origin.
        box = first ? r : box.unionWith(r);
        first = false;
    }
    return box;
}
}  // namespace

void slideInFromLeft(Node* panel) {
    panel->setPosition(-Director::getInstance()->getWinSize().width, 0);
    panel->runAction(EaseBackOut::create(MoveTo::create(kSlideSeconds, Vec2(0, 0))));
}

// Removal comes last in the sequence, once the panel is at x.
void slideOutAndRemove(Node* panel, float x, double delay) {
    panel->runAction(Sequence::create(DelayTime::create(delay),
                                      EaseBackIn::create(MoveTo::create(kSlideSeconds, Vec2(x, 0))),
                                      RemoveSelf::create()));
}

void moveSpinnerOnto(Node* spinner, Node* slot) {
    if (!spinner || !slot || !slot->getParent() || !spinner->getParent()) return;
    spinner->setVisible(true);
    // A node's position is in its parent's space, so the parent does the conversion to world and
    // the spinner's own parent converts it back.
    Vec2 world = slot->getParent()->convertToWorldSpace(slot->getPosition());
    spinner->setPosition(spinner->getParent()->convertToNodeSpace(world));
}

void after(Node* owner, double seconds, std::function<void()> step) {
    owner->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(step))));
}

// The first run comes after one interval, not at once. The tag is what stopActionByTag needs to
// end it.
void every(Node* owner, double seconds, int tag, std::function<void()> step) {
    RefPtr<Action> poll =
        RepeatForever::create(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(step))));
    poll->setTag(tag);
    owner->runAction(poll);
}

// Made to be called on every poll tick: an existing line is left alone, and going online removes
// it. It is added beside slots, not under it, because the panels count and index the children of
// slots.
void sayOffline(Node* slots, bool offline, std::initializer_list<Node*> spinners) {
    for (Node* spinner : spinners)
        if (spinner) spinner->setVisible(!offline);
    Node* holder = slots ? slots->getParent() : nullptr;
    if (!holder) return;
    Node* line = holder->getChildByName(kOfflineLine);
    if (!offline) {
        if (line) line->removeFromParent();
        return;
    }
    if (line || slots->getChildrenCount() == 0) return;
    Rect box = slotsBox(slots);
    // Wraps at nine tenths of the box but no less than 200: a box 600 wide gives 540, one 100 wide
    // gives 200.
    RefPtr<Label> said = Label::create(LanguageManager::getInstance()->getInfo(kOfflineLine), kOfflineFontSize,
                                       Size(std::max(box.size.width * 0.9f, 200.0f), 0));
    said->setName(kOfflineLine);
    said->setTextColor(kOfflineInk);
    said->setAlignment(TextHAlign::Center, TextVAlign::Center);
    said->setPosition(box.midX(), box.midY());
    holder->addChild(said.get(), 10);
}

}  // namespace promoted
