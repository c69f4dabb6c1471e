/*
 * Plays the hall scene as a chain in which each part starts the next: the customer walks in, a
 * thought bubble cycles through the kinds, the customer's bubble asks, and the answering bubble
 * leads to the workshop. The first parts follow on timers and action callbacks, the last two wait
 * for a tap. A bubble's opacity tells whether it may be tapped, and readyBubble gives both the
 * touch handlers and the hint their target. Customer and kind are chosen here and kept in
 * DataManager for later scenes.
 */
#include "story/DaTingView.h"

#include <string>
#include <vector>

#include "app/ButtonLayer.h"
#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "state/DataManager.h"
#include "state/SoundManager.h"
#include "story/BubbleRoom.h"
#include "story/Eyes.h"
#include "story/HallShowcase.h"
#include "story/GuKeFigure.h"
#include "story/LayoutChild.h"
#include "story/OrderRotation.h"
#include "story/SpeechBubble.h"
#include "story/StoryLayouts.h"

using namespace eng;

namespace {

constexpr double kCustomerDelay = 2;
constexpr double kWalkSeconds = 1;
constexpr double kPopSeconds = 0.3;
constexpr double kIconSeconds = 0.2;

// Every kind once, then again up to the chosen one, so the cycle stops on it.
std::vector<std::string> thoughtPictures(int guanKa) {
    // With 5 kinds and kind 2 chosen the list is 1 2 3 4 5 1 2, seven pictures ending on the
    // chosen one.
    std::vector<std::string> pictures;
    auto picture = [](int kind) { return "ygt_dianmian/sy/ygt_xfa" + std::to_string(kind) + ".png"; };
    for (int kind = 1; kind <= kindCount(); ++kind) pictures.push_back(picture(kind));
    for (int kind = 1; kind <= guanKa; ++kind) pictures.push_back(picture(kind));
    return pictures;
}

// The easing overshoots full size a little and settles back, which gives the pop; popOut is its
// mirror image.
RefPtr<Action> popIn() { return EaseBackOut::create(ScaleTo::create(kPopSeconds, 1)); }
RefPtr<Action> popOut() { return EaseBackIn::create(ScaleTo::create(kPopSeconds, 0)); }

// Shown small and not yet tappable; `ready` runs once it has grown.
void growBubble(Node* bubble, double delay, std::function<void()> ready) {
    // Visible from the start but at scale 0, so nothing shows until the delay is over.
    bubble->setVisible(true);
    bubble->setScale(0);
    bubble->setOpacity(kBubbleWaiting);
    // The opacity changes last, after `ready` has run, so the bubble becomes tappable only when
    // fully grown.
    bubble->runAction(Sequence::create(DelayTime::create(delay), popIn(), CallFunc::create([bubble, ready = std::move(ready)] {
                                           ready();
                                           bubble->setOpacity(kBubbleReady);
                                       })));
}

}  // namespace

void DaTingView::onRun() {
    loadStoryLayouts(this, "ygt_csb/dianmian_bj.csb", "ygt_csb/dianmian.csb", ALIGN_CENTER);
    ButtonLayer::getInstance()->setNextVisible(false);
    startBlinking(layoutChild(UINode, "nv"));
    fillShowcase(layoutChild(UINode, "guitai"));
    for (const char* bubble : {"duihua_dianzhang", "duihua_guke", "duihua_guanka"})
        if (Node* node = layoutChild(UINode, bubble)) node->setVisible(false);
    // All three bubbles are watched from the start, including those still hidden.
    keepBubblesInRoom(this, UINode, {"duihua_dianzhang", "duihua_guke", "duihua_guanka"});
    runAction(Sequence::create(DelayTime::create(kCustomerDelay), CallFunc::create([this] { addGuKe(); })));
    hint_.start(this, [this](HintPath& path) {
        // Not while a popup (the rating prompt) lies over the hall.
        Node* bubble = UiLayer::getInstance()->getChildrenCount() == 0 ? readyBubble() : nullptr;
        // False means there is nothing to point at for now.
        if (!bubble) return false;
        path = bubbleTapHint(*bubble);
        return true;
    });
}

// At most one is expected to be ready, as the customer's bubble is set back to waiting before the
// answer grows.
Node* DaTingView::readyBubble() const {
    for (const char* name : {"duihua_guke", "duihua_dianzhang"})
        if (Node* bubble = layoutChild(UINode, name); isBubbleReady(bubble)) return bubble;
    return nullptr;
}

void DaTingView::onExit() {
    // The hint's callback uses this view and its layout, so it is stopped before the base class
    // takes its leave.
    hint_.stop();
    BaseView::onExit();
}

void DaTingView::addGuKe() {
    DataManager* data = DataManager::getInstance();
    // The last customer shown is the input for choosing the next, so the rotation carries on
    // between visits; the current order gets its own copy.
    data->setGuKeChuXian(nextCustomer(data->getGuKeChuXian()));
    data->setGuKe(data->getGuKeChuXian());
    auto arrived = [this] { addDuiHua_GuanKa(); };
    RefPtr<Node> guke = UINode ? loadGuKe(data->getGuKe()) : nullptr;
    if (!guke) {
        // No customer to show: the order still goes on.
        runAction(Sequence::create(DelayTime::create(kWalkSeconds), CallFunc::create(arrived)));
        return;
    }
    UINode->addChild(guke.get());
    walkToCounter(guke.get(), arrived);
}

void DaTingView::addDuiHua_GuanKa() {
    DataManager* data = DataManager::getInstance();
    // The same scheme as for customers: the last kind shown leads to the next, then becomes the
    // order's kind.
    data->setGuanKaChuXian(nextKind(data->getGuanKaChuXian()));
    data->setGuanKa(data->getGuanKaChuXian());
    int guanKa = data->getGuanKa();
    Node* bubble = layoutChild(UINode, "duihua_guanka");
    // Without the thought bubble the chain goes straight to the customer's request.
    if (!bubble) {
        addDuiHua_GuKe();
        return;
    }
    bubble->setVisible(true);
    bubble->setScale(0);
    std::vector<std::string> pictures = thoughtPictures(guanKa);
    if (Node* icon = layoutChild(bubble, "icon"))
        icon->runAction(Animate::create(Animation::create(pictures, kIconSeconds).get()));
    // The icon rests on the chosen kind for 0.6 s before the bubble closes.
    double open = static_cast<double>(pictures.size()) * kIconSeconds + kPopSeconds;
    // Icon and bubble start together. With seven pictures the icon runs 1.4 s; the bubble takes
    // 0.3 s to open and waits 1.7 s, so it starts to close at 2.0 s.
    bubble->runAction(
        Sequence::create(popIn(), DelayTime::create(open), popOut(), CallFunc::create([this] { addDuiHua_GuKe(); })));
}

void DaTingView::addDuiHua_GuKe() {
    // Paired with clearEvent(false), which follows either when the bubble has grown or at once
    // when there is none.
    clearEvent(true);
    Node* bubble = layoutChild(UINode, "duihua_guke");
    if (!bubble) {
        clearEvent(false);
        return;
    }
    growBubble(bubble, 0, [this] { clearEvent(false); });
    // The kind's number selects the sentence, so the request matches what the thought bubble
    // stopped on.
    setBubbleText(bubble, "duihua_guanka" + std::to_string(DataManager::getInstance()->getGuanKa()));
}

void DaTingView::addDuiHua_DianZhang() {
    clearEvent(true);
    if (Node* asked = layoutChild(UINode, "duihua_guke")) {
        // Takes the asking bubble out of readyBubble's choice at once, before it has shrunk.
        asked->setOpacity(kBubbleWaiting);
        asked->runAction(popOut());
    }
    Node* answer = layoutChild(UINode, "duihua_dianzhang");
    if (!answer) {
        clearEvent(false);
        return;
    }
    // The delay equals the time popOut takes, so the answer starts growing when the question is
    // gone.
    growBubble(answer, kPopSeconds, [this] { clearEvent(false); });
    setBubbleText(answer, "duihua_dianzhang");
}

bool DaTingView::onTouchBegan(Touch*, Event*) {
    // The touch position is not looked at: while a bubble is ready, a tap anywhere counts for it,
    // and otherwise the touch is declined.
    setClickNode(readyBubble());
    return ClickNode != nullptr;
}

void DaTingView::onTouchEnded(Touch*, Event*) {
    SoundManager::getInstance()->playClickToolDouDou();
    if (!ClickNode) return;
    if (ClickNode->getName() == "duihua_guke") {
        addDuiHua_DianZhang();
    } else if (ClickNode->getName() == "duihua_dianzhang") {
        // A kind without a workshop gives 0, and the hall then stays as it is.
        if (int scene = workshopSceneOf(DataManager::getInstance()->getGuanKa()))
            ScreenManager::getInstance()->changeScene(static_cast<CURRENTSCENE>(scene), true);
    }
}
