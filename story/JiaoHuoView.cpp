/*
 * Runs the hand-over as a chain of four steps, each entered through changeStep, which looks up the
 * method that starts it. onRun dresses the counter and schedules the first step; the end of the
 * customer's walk starts the giving, and from there the touch handlers move the chain on. A
 * missing customer or bubble skips ahead instead of stalling the order. Nodes are looked up by
 * name under UINode whenever they are needed, so the names in the layouts must stay as they are
 * here.
 */
#include "story/JiaoHuoView.h"

#include <cstdlib>
#include <string>

#include "app/ButtonLayer.h"
#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "kit/HeadManager.h"
#include "state/DataManager.h"
#include "story/BubbleRoom.h"
#include "story/Eyes.h"
#include "story/GiftPictures.h"
#include "story/GuKeFigure.h"
#include "story/LayoutChild.h"
#include "story/RecommendedApps.h"
#include "story/SaveFacePlacement.h"
#include "story/SpeechBubble.h"
#include "story/StepEndView.h"
#include "story/StoryLayouts.h"

using namespace eng;

namespace {

constexpr double kBubbleSeconds = 0.5;
// These add up after the tap on her thanks: 0.5 s to the celebration, 1 s more until she walks, 1
// s of walking, then the hall. The sum, 2.5 s, is what kLeaveSeconds states in the header, so
// change them together.
constexpr double kStepEndAfter = 0.5;
constexpr double kWalkOutAfter = 1;
constexpr double kWalkOutSeconds = 1;
// Off the stage on the left, on the floor she walked in on.
constexpr float kOffStageX = -kDesignWidth;
constexpr int kThanks = 3;

struct StepEntry {
    JIAOHU_STEP step;
    void (JiaoHuoView::*enter)();
};

}  // namespace

void JiaoHuoView::onRun() {
    loadStoryLayouts(this, "ygt_csb/jiaohuo_bj.csb", "ygt_csb/jiaohuo.csb", ALIGN_CENTER);
    // The counter gift is dressed before the customer is scheduled, because addGuKe passes its
    // "wupin" on for the gift in her hands.
    addWuPin();
    ButtonLayer::getInstance()->setNextVisible(false);
    if (Node* bubble = layoutChild(UINode, "duihua")) bubble->setVisible(false);
    keepBubblesInRoom(this, UINode, {"duihua"});
    startBlinking(layoutChild(UINode, "nv"));
    // Delays in a sequence add up, so the second is a difference: 1 s, then 2.2 - 1 = 1.2 s, which
    // opens the panel 2.2 s after entry.
    runAction(Sequence::create(DelayTime::create(kCustomerAt), CallFunc::create([this] { changeStep(JIAOHU_COME); }),
                               DelayTime::create(kAppsAt - kCustomerAt), CallFunc::create([] {
                                   if (RefPtr<Node> panel = makeRecommendedAppsPanel())
                                       UiLayer::getInstance()->addChild(panel.get());
                               })));
    hint_.start(this, [this](HintPath& path) {
        // Not while a popup (the recommended apps) lies over the counter.
        Node* bubble = layoutChild(UINode, "duihua");
        if (getStep() != JIAOHU_THANK || UiLayer::getInstance()->getChildrenCount() != 0 || !isBubbleReady(bubble))
            return false;
        path = bubbleTapHint(*bubble);
        return true;
    });
}

// The hint's callback captures this view, so it is stopped before the base class handles the exit.
void JiaoHuoView::onExit() {
    hint_.stop();
    DropView::onExit();
}

void JiaoHuoView::addWuPin() {
    Node* gift = layoutChild(UINode, "liwu");
    dressGift(gift);
    // The piece the player just packed shows through the box's window.
    showSavedPieceInGift(gift, layoutChild(gift, "wupin"));
}

void JiaoHuoView::addGuKe() {
    RefPtr<Node> guke = UINode ? loadGuKe(DataManager::getInstance()->getGuKe()) : nullptr;
    if (!guke) {
        // Nobody to hand the gift to: she is thanked for all the same, so the order can end.
        log("delivery: no customer to hand the gift to");
        runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this] { changeStep(JIAOHU_THANK); })));
        return;
    }
    UINode->addChild(guke.get());
    // This gift is dressed while "na" is still hidden, so deliver only has to switch visibility.
    Node* held = layoutChild(guke.get(), "ren", "na", "liwu");
    dressGift(held);
    showSavedPieceInGift(held, layoutChild(UINode, "liwu", "wupin"));
    walkToCounter(guke.get(), [this] { changeStep(JIAOHU_GIVE); });
}

void JiaoHuoView::changeStep(int value) {
    // clang-format off
    static const StepEntry kEntries[] = {
        {JIAOHU_COME, &JiaoHuoView::addGuKe},
        {JIAOHU_GIVE, &JiaoHuoView::showGuide},
        {JIAOHU_THANK, &JiaoHuoView::showThanks},
        {JIAOHU_LEAVE, &JiaoHuoView::leave},
    };
    // clang-format on
    if (const StepEntry* entry = machine_.enter<StepEntry>(value, kEntries)) (this->*entry->enter)();
}

// A sprite is returned as it is, even with children; a plain container gives way to its first
// child, or is returned itself when empty.
Node* JiaoHuoView::getHands() const {
    Node* hands = layoutChild(UINode, "guke", "ren", "buna");
    if (!hands || dynamic_cast<Sprite*>(hands) || hands->getChildrenCount() == 0) return hands;
    return hands->getChildren().front().get();
}

void JiaoHuoView::showGuide() {
    Node* gift = layoutChild(UINode, "liwu");
    Node* hands = getHands();
    if (gift && hands) HeadManager::getInstance()->addMoveHead(gift, hands);
}

void JiaoHuoView::showThanks() {
    Node* bubble = layoutChild(UINode, "duihua");
    if (!bubble) {
        log("delivery: no thanks bubble; the customer leaves");
        changeStep(JIAOHU_LEAVE);
        return;
    }
    bubble->setVisible(true);
    bubble->setScale(0);
    // The bubble is marked waiting while it grows and ready only after 0.5 s; both the tap and the
    // hint ask isBubbleReady first.
    bubble->setOpacity(kBubbleWaiting);
    bubble->runAction(Sequence::create(ScaleTo::create(kBubbleSeconds, 1),
                                       CallFunc::create([bubble] { bubble->setOpacity(kBubbleReady); })));
    setBubbleText(bubble, "jiaohuo" + std::to_string(std::rand() % kThanks + 1));
}

void JiaoHuoView::leave() {
    if (Node* bubble = layoutChild(UINode, "duihua")) {
        bubble->setOpacity(kBubbleWaiting);
        bubble->runAction(ScaleTo::create(kBubbleSeconds, 0));
    }
    Node* guke = layoutChild(UINode, "guke");
    // Without her the same timing runs on the view.
    RefPtr<Action> walk = guke ? RefPtr<Action>(MoveTo::create(kWalkOutSeconds, Vec2(kOffStageX, guke->getPositionY())))
                               : RefPtr<Action>(DelayTime::create(kWalkOutSeconds));
    (guke ? guke : static_cast<Node*>(this))
        ->runAction(Sequence::create(DelayTime::create(kStepEndAfter),
                                     CallFunc::create([this] { addChild(BaseView::createView<StepEndView>().get()); }),
                                     DelayTime::create(kWalkOutAfter), walk, CallFunc::create([] {
                                         ScreenManager::getInstance()->changeScene(SCENE_DATING, false);
                                     })));
}
