/*
 * Prepares the cutting bench, runs its clamp and hammer steps, and builds the hammer's drag and
 * the laser's rub from fixed node paths. The clamps and the hammering take no finger input: each
 * starts its actions on entry and ends by changing to its own `next`. Where the node that would
 * carry that change is absent, a timer of the same length makes it instead.
 */
#include "workshops/steps/CuttingStation.h"

#include <vector>

#include "app/ReaderManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "kit/ParManager.h"
#include "state/SoundManager.h"
#include "workshops/SlotState.h"
#include "workshops/WorkshopView.h"

using namespace eng;

void setUpCuttingBench(WorkshopView& shop, const char* piece, const char* holders, const char* body) {
    if (Node* tools = shop.part("tool"))
        for (const auto& tool : tools->getChildren()) tool->setVisible(false);
    if (Node* shadow = shop.part("yuanshi/yuanshi_yingzi")) shadow->setVisible(false);
    // Emptied by opacity rather than hidden, so a later DragOnto with `fill` can bring the stone
    // back by opacity alone.
    for (const char* empty : {"yuanshi/yuanshi", "yuanshi/xingzhuang"})
        if (Node* node = shop.part(empty)) node->setOpacity(workshop::kEmptySlot);
    if (Node* gauge = shop.part("jindu")) gauge->setVisible(false);
    if (Node* whole = shop.part(piece)) whole->setVisible(false);
    if (Node* all = shop.part(holders))
        for (const auto& holder : all->getChildren()) {
            holder->setVisible(false);
            // An empty `body` empties every slot. A named one keeps its opacity, though it stays
            // unseen until its holder is shown.
            for (const auto& slot : holder->getChildren())
                if (!*body || slot->getName() != body) slot->setOpacity(workshop::kEmptySlot);
        }
}

void CloseClamps::enter(WorkshopView& shop) const {
    // Two frames of 0.3 s last 0.6 s, which matches the jaws' default travel; change
    // `frameSeconds` and `seconds` together.
    if (auto* turning = dynamic_cast<Sprite*>(shop.part(spindle)))
        turning->runAction(Animate::create(Animation::create({frames[0], frames[1]}, frameSeconds).get()).get());
    SoundManager::getInstance()->playEffect(sound);
    Node* left = shop.part(leftJaw);
    Node* right = shop.part(rightJaw);
    for (Node* jaw : {left, right})
        if (jaw && !jaw->getChildren().empty()) jaw->getChildren().front()->setLocalZOrder(-1);
    if (left) left->runAction(MoveTo::create(seconds, {leftX, left->getPositionY()}).get());
    int then = next;
    WorkshopView* view = &shop;
    // The step change rides on the right jaw's move, so without that jaw a timer has to make it or
    // the step would never end.
    if (!right) {
        shop.after(seconds, [view, then] { view->changeStep(then); });
        return;
    }
    right->runAction(Sequence::create(MoveTo::create(seconds, {rightX, right->getPositionY()}),
                                      CallFunc::create([view, then] { view->changeStep(then); }))
                         .get());
}

void Hammering::enter(WorkshopView& shop) const {
    if (Node* crusted = shop.part(stone); crusted && !crusted->getChildren().empty())
        crusted->getChildren().front()->setVisible(false);
    RefPtr<Node> blows =
        ReaderManager::getInstance()->getActionNodeFromStudio(animation, {ALIGN_NONE, SCALE_NONE}, Timeline::Once);
    WorkshopView* view = &shop;
    int then = next;
    if (!blows) {
        shop.after(pauses[0] + pauses[1] + pauses[2] + afterBlows, [view, then] { view->changeStep(then); });
        return;
    }
    shop.getUINode()->addChild(blows.get());
    Node* raw = blows.get();
    // Reads the step's fields at each blow, so the step must outlive the animation.
    auto blow = [this, raw] {
        SoundManager::getInstance()->playEffect(sound);
        Node* at = raw->getChildByPath(chips);
        if (!at) {
            log("Hammering: the hammer animation has no %s for the chips", chips);
            at = raw;
        }
        for (const char* particle : particles) ParManager::getInstance()->addParticle(particle, at);
    };
    // With the default pauses the blows fall at 0.4, 0.8 and 1.1 s, and the step changes at 2.5 s.
    std::vector<RefPtr<Action>> beats;
    for (double pause : pauses) {
        beats.push_back(DelayTime::create(pause));
        beats.push_back(CallFunc::create(blow));
    }
    beats.push_back(DelayTime::create(afterBlows));
    beats.push_back(CallFunc::create([view, then] { view->changeStep(then); }));
    // Last, because the sequence runs on the very node this removes.
    beats.push_back(RemoveSelf::create());
    blows->runAction(Sequence::create(std::move(beats)).get());
}

DragOnto hammerOnStone(int next) {
    return {.tool = {"tool/chuizi", "tool/chuizi", "", {-0.67f, 0.2f}},
            .target = "yuanshi/yuanshi",
            .advance = Advance::AtOnce,
            .next = next};
}

// The necklace and the ring differ only in the gem's picture and the step that follows.
RubAway laserCut(ChoicePicture gem, int next) {
    return {.tool = {"tool/qiegeqi", "tool/qiegeqi", "ygt_1/gj/ygt_jiguang.png", {-0.75f, -0.1f}},
            .layers = {{"yuanshi/yuanshi", "yuanshi/xingzhuang", "yuanshi/yuanshi_yingzi"}},
            .perMove = station::kCutPerMove,
            .burst = Burst::Large,
            .underPicture = gem,
            .gauge = "jindu",
            .loop = "ygt_1/jiguang.mp3",
            .riding = {"ygt_1/suizhixie.plist", {10, 17}, true},
            .next = next};
}
