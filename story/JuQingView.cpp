/*
 * Plays a short scripted scene that moves on by timers and two taps. onRun hides the owner and her
 * bubble, then addDuiHua1 brings her in with the first line; a tap leads to addDuiHua2, which
 * swaps in the second line and wakes the start button, and a tap on that runs onKaiShi and changes
 * the scene. The opacity of the bubble and of the button is the state they share with the touch
 * code: kBubbleWaiting means not yet, kBubbleReady means a tap counts.
 */
#include "story/JuQingView.h"

#include "app/ButtonLayer.h"
#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "kit/HeadManager.h"
#include "kit/ParManager.h"
#include "state/SoundManager.h"
#include "story/Eyes.h"
#include "story/LayoutChild.h"
#include "story/SpeechBubble.h"
#include "story/StoryLayouts.h"

using namespace eng;

namespace {
const char* const kStartSound = "sound/kaichang/kaishi.mp3";
const char* const kStartParticle = "particle/kaichang/particle_ks.plist";
constexpr double kIntroSeconds = 1.5;
constexpr double kWalkSeconds = 1;
constexpr double kBubbleSeconds = 0.5;
}  // namespace

void JuQingView::onRun() {
    loadStoryLayouts(this, "ygt_csb/juqing_bj.csb", "ygt_csb/juqing.csb", ALIGN_CENTER_BOTTOM);
    ButtonLayer::getInstance()->setNextVisible(false);
    Node* nv = layoutChild(UINode, "nv");
    startBlinking(nv);
    if (nv) nv->setVisible(false);
    if (Node* bubble = layoutChild(UINode, "duihua")) {
        bubble->setVisible(false);
        bubble->setOpacity(kBubbleWaiting);
    }
    // The button is part of the owner's node and shows up with her, so its waiting opacity is what
    // keeps it from answering before the second line.
    if (Node* kaishi = layoutChild(UINode, "nv", "kaishi")) kaishi->setOpacity(kBubbleWaiting);
    runAction(Sequence::create(DelayTime::create(kIntroSeconds), CallFunc::create([this] { addDuiHua1(); })));
}

void JuQingView::addDuiHua1() {
    if (Node* nv = layoutChild(UINode, "nv")) {
        nv->setVisible(true);
        // She starts one design width to the right and slides to x = 0, her place in the layout.
        nv->setPositionX(kDesignWidth);
        nv->runAction(MoveTo::create(kWalkSeconds, Vec2(0, 0)));
    }
    Node* bubble = layoutChild(UINode, "duihua");
    if (!bubble) return;
    bubble->setVisible(true);
    bubble->setScale(0);
    bubble->setOpacity(kBubbleWaiting);
    // The delay equals her walk, so the bubble grows once she has arrived. It is ready 1 + 0.5 =
    // 1.5 seconds after this call, 3 seconds after entry.
    bubble->runAction(Sequence::create(DelayTime::create(kWalkSeconds), ScaleTo::create(kBubbleSeconds, 1),
                                       CallFunc::create([bubble] { bubble->setOpacity(kBubbleReady); })));
    setBubbleText(bubble, "juqing1");
}

void JuQingView::addDuiHua2() {
    Node* bubble = layoutChild(UINode, "duihua");
    if (!bubble) return;
    // Set at once, so a second tap cannot restart the swap. It is not made ready again, which is
    // how onTouchBegan moves on from the bubble to the start button.
    bubble->setOpacity(kBubbleWaiting);
    Node* kaishi = layoutChild(UINode, "nv", "kaishi");
    // The text changes while the bubble is at scale 0, so the player does not see the words jump.
    // The button wakes after 0.5 + 0.5 = 1 second.
    bubble->runAction(Sequence::create(ScaleTo::create(kBubbleSeconds, 0),
                                       CallFunc::create([bubble] { setBubbleText(bubble, "juqing2"); }),
                                       ScaleTo::create(kBubbleSeconds, 1), CallFunc::create([kaishi] {
                                           // Checked here and not before the sequence, so the
                                           // second line still plays in a layout without the
                                           // button.
                                           if (!kaishi) return;
                                           kaishi->setOpacity(kBubbleReady);
                                           HeadManager::getInstance()->addClickHead(kaishi, HEAD_CENTER);
                                       })));
}

bool JuQingView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    // The first line answers a tap anywhere; after it only the start button does.
    if (Node* bubble = layoutChild(UINode, "duihua"); isBubbleReady(bubble)) {
        setClickNode(bubble);
        return true;
    }
    Node* kaishi = layoutChild(UINode, "nv", "kaishi");
    if (kaishi && kaishi->getOpacity() == kBubbleReady && getIsClickNode(kaishi, touch->getLocation())) {
        setClickNode(kaishi);
        return true;
    }
    return false;
}

void JuQingView::onTouchEnded(Touch*, Event*) {
    // Where the finger lifts does not matter; the node chosen in onTouchBegan decides.
    if (!ClickNode) return;
    if (ClickNode->getName() == "duihua")
        addDuiHua2();
    else if (ClickNode->getName() == "kaishi")
        onKaiShi(ClickNode);
}

void JuQingView::onKaiShi(Node* kaishi) {
    // Comes before the two-second ending, so further taps do not start it again and queue another
    // scene change.
    clearEvent(true);
    HeadManager::getInstance()->removeClickHead();
    SoundManager::getInstance()->playEffect(kStartSound);
    ParManager::getInstance()->addParticle(kStartParticle, kaishi);
    // The fade takes 0.5 seconds and the wait 1.5 more, leaving the sound and the particles 2
    // seconds before the scene goes.
    kaishi->runAction(Sequence::create(FadeTo::create(0.5, 0), DelayTime::create(1.5), CallFunc::create([] {
                                           ScreenManager::getInstance()->changeScene(SCENE_DATING, true);
                                       })));
}
