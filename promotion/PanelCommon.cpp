/*
 * Supplies the timed moves and steps of the panels as actions run on the node concerned, so their
 * timing follows that node and needs no separate timer. Positions are in the panel's parent, with
 * (0, 0) as the resting place.
 */
#include "promotion/PanelCommon.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Director.h"

using namespace eng;

namespace promoted {

namespace {
constexpr double kSlideSeconds = 0.5;
}

void slideInFromLeft(Node* panel) {
    panel->setPosition(-Director::getInstance()->getWinSize().width, 0);
    panel->runAction(EaseBackOut::create(MoveTo::create(kSlideSeconds, Vec2(0, 0))));
}

void slideOutAndRemove(Node* panel, float x, double delay) {
    // RemoveSelf must stay last, because it takes the panel away together with the actions still
    // running on it.
    panel->runAction(Sequence::create(DelayTime::create(delay),
                                      EaseBackIn::create(MoveTo::create(kSlideSeconds, Vec2(x, 0))),
                                      RemoveSelf::create()));
}

void moveSpinnerOnto(Node* spinner, Node* slot) {
    if (!spinner || !slot || !slot->getParent() || !spinner->getParent()) return;
    spinner->setVisible(true);
    // Goes through world space, since the two parents may differ in position and scale.
    Vec2 world = slot->getParent()->convertToWorldSpace(slot->getPosition());
    spinner->setPosition(spinner->getParent()->convertToNodeSpace(world));
}

void after(Node* owner, double seconds, std::function<void()> step) {
    owner->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(step))));
}

void every(Node* owner, double seconds, int tag, std::function<void()> step) {
    RefPtr<Action> poll =
        RepeatForever::create(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(step))));
    // The tag is the owner's only handle for stopping the repetition, so it should be unique among
    // that owner's actions.
    poll->setTag(tag);
    owner->runAction(poll);
}

}  // namespace promoted
