/*
 * Runs a panel of options grouped under the layout's "tool" node. A press looks for the option
 * under the finger, and the click node then carries the outcome through the rest of the touch:
 * while it is set, the release may become a click; when it is null, moves and release go to the
 * drop hooks. Those hooks are empty here, for derived panels to fill in. The slides in and out can
 * turn touches off, a state that describe reports.
 */
#include "kit/ToolView.h"

#include <cmath>
#include <vector>

#include "app/DesignSize.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/JsonWriter.h"
#include "engine/scene/Director.h"
#include "host/RewardVideoManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {

// The groups of a panel: the children of its UINode's "tool".
std::vector<RefPtr<Node>> toolGroups(Node* ui) {
    Node* tool = ui ? ui->getChildByName("tool") : nullptr;
    return tool ? tool->getChildren() : std::vector<RefPtr<Node>>{};
}

bool neverHit(const Node* option) { return option->getName() == "noclick" || option->getName() == "yingzi"; }

}  // namespace

void ToolView::onEnter() {
    setDropType(TOOL_DROP_ON_TOUCH_DOWN);
    DropView::onEnter();
    if (touchesOff_) clearEvent(true);
    for (const auto& group : toolGroups(getUINode()))
        for (const auto& option : group->getChildren())
            RewardVideoManager::getInstance()->addNodeLock(option.get(), kLockBadgeHeight);
}

void ToolView::setTouchesOff(bool off) {
    touchesOff_ = off;
    clearEvent(off);
}

bool ToolView::isLocked(Node* option) const { return RewardVideoManager::getInstance()->getNodeIsLock(option, false); }

bool ToolView::isTap(Vec2 end) const {
    // The cast drops the fraction first, so a gap of 3.9 counts as 3. The axes are checked apart,
    // so a diagonal move may be longer than the tolerance.
    auto within = [](float a, float b) { return static_cast<int>(std::fabs(a - b)) <= kTapTolerance; };
    return within(end.x, TouchStart.x) && within(end.y, TouchStart.y);
}

bool ToolView::onTouchBegan(Touch* touch, Event*) {
    TouchStart = touch->getLocation();
    setClickNode(nullptr);
    for (const auto& group : toolGroups(getUINode())) {
        // Copied: a drag that begins may add or remove nodes.
        std::vector<RefPtr<Node>> options = group->getChildren();
        // Goes from the last child to the first, so where two options of a group overlap the later
        // one takes the press.
        for (auto it = options.rbegin(); it != options.rend(); ++it) {
            Node* option = it->get();
            if (neverHit(option) || !getIsClickNode(option, TouchStart)) continue;
            setClickNode(option);
            // The click node is set before the hook runs, so the hook can read which option was
            // pressed. If it returns true the touch becomes a drag and the node is cleared. A
            // locked option skips the hook and stays a possible click.
            if (getDropType() == TOOL_DROP_ON_TOUCH_DOWN && !isLocked(option) && onToolDropBegan(touch))
                setClickNode(nullptr);
            return true;
        }
    }
    return false;
}

void ToolView::onTouchMoved(Touch* touch, Event*) {
    if (!getClickNode()) onToolDropMoved(touch);
}

void ToolView::onTouchEnded(Touch* touch, Event*) {
    Node* clicked = getClickNode();
    if (!clicked) {
        onToolDropEnded(touch);
        return;
    }
    // A release too far from the press does nothing, and "bg" takes the press without acting on
    // it.
    if (!isTap(touch->getLocation()) || clicked->getName() == "bg") return;
    SoundManager::getInstance()->playEffect("click_btn.mp3");
    if (isLocked(clicked)) {
        RewardVideoManager::getInstance()->onClickNodeLock(clicked);
        return;
    }
    onToolClick(touch);
}

void ToolView::describe(JsonWriter& out) const {
    DropView::describe(out);
    out.field("ready", touchesOff_ ? 0 : 1);
}

bool ToolView::onToolDropBegan(Touch*) { return false; }
void ToolView::onToolDropMoved(Touch*) {}
void ToolView::onToolDropEnded(Touch*) {}
void ToolView::onToolClick(Touch*) {}
void ToolView::onCloseHeZi(const std::string&) {}

void ToolView::addComeAction(int direction, bool blockTouches) {
    setVisible(true);
    // Drops a slide still under way together with its closing callback, so an exit cut short
    // cannot hide the panel as it comes in.
    stopAllActions();
    Size win = Director::getInstance()->getWinSize();
    if (direction == COME_FROM_RIGHT)
        setPositionX(kSlideDistance * win.width / kDesignWidth);
    else if (direction == COME_FROM_BOTTOM)
        setPositionY(-kSlideDistance * win.height / kDesignHeight);
    else
        return;
    // Comes after the direction check: with an unknown direction no slide would run to turn the
    // touches on again.
    if (blockTouches) setTouchesOff(true);
    runAction(Sequence::create(EaseBackOut::create(MoveTo::create(kSlideSeconds, Vec2(0, 0))),
                               CallFunc::create([this, blockTouches] {
                                   if (blockTouches) setTouchesOff(false);
                               })));
}

void ToolView::addExitAction(int direction, bool blockTouches) {
    stopAllActions();
    Size win = Director::getInstance()->getWinSize();
    Vec2 target;
    if (direction == EXIT_TO_RIGHT)
        target = Vec2(kSlideDistance * win.width / kDesignWidth, 0);
    else if (direction == EXIT_TO_BOTTOM)
        target = Vec2(0, -kSlideDistance * win.height / kDesignHeight);
    else
        return;
    if (blockTouches) setTouchesOff(true);
    runAction(Sequence::create(EaseBackIn::create(MoveTo::create(kSlideSeconds, target)),
                               CallFunc::create([this, blockTouches] {
                                   // Only a blocking exit hides the panel at its end. Touches stay
                                   // off after it, until a blocking entry or setTouchesOff turns
                                   // them on.
                                   if (blockTouches) setVisible(false);
                               })));
}
