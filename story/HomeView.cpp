#include "story/HomeView.h"

#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "kit/EffectManager.h"
#include "kit/ParManager.h"
#include "state/LanguageManager.h"
#include "state/SoundManager.h"
#include "story/AlbumButton.h"
#include "story/Eyes.h"
#include "story/LanguageViews.h"
#include "story/KeFuView.h"
#include "story/LayoutChild.h"
#include "story/RateUsView.h"
#include "story/StoryLayouts.h"
#include "story/TitleButtons.h"

using namespace eng;

namespace {

const char* const kChineseTitle = "neigou/zb_5.png";
const char* const kStartSound = "sound/kaichang/kaishi.mp3";
const char* const kStartParticle = "particle/kaichang/particle_ks.plist";
constexpr double kFlourishSeconds = 2;

struct ServiceButton {
    // May return null, in which case addServiceButtons leaves the button out and goes on with the
    // next.
    RefPtr<Node> (*create)();
    bool clearsCutOut;  // moved right by the display's left inset
};

template <typename View>
RefPtr<Node> makeButton() {
    return RefPtr<Node>(BaseView::createView<View>());
}

// Buttons whose views live above the story come through their slot.
template <const char* const& Slot>
RefPtr<Node> slotButton() {
    // The slot is a template argument, not a parameter, so that each slot gets a plain function
    // without arguments that fits ServiceButton::create.
    return makeTitleButton(Slot);
}

// The small buttons on the title, added in this order; more games clears the cut-out.
const ServiceButton kServiceButtons[] = {
    {makeButton<KeFuBtnView>, false},
    {slotButton<kTitleSlotMoreGames>, true},
    {slotButton<kTitleSlotPolicy>, false},
    {makeButton<RateUsView>, false},
    {makeButton<LanguagePaoPaoView>, false},
    {makeButton<AlbumBtnView>, true},
};

}  // namespace

void HomeView::onRun() {
    loadStoryLayouts(this, "ygt_csb/kaichang_bj.csb", "ygt_csb/kaichang.csb", ALIGN_CENTER_BOTTOM);
    addServiceButtons();
    if (LanguageManager::getInstance()->getCurrentLanguage() == LANGUAGE_ZHONGWEN) {
        // Other languages keep the title picture that the layout brings.
        if (auto* title = dynamic_cast<Sprite*>(layoutChild(UINode, "title"))) title->setTexture(kChineseTitle);
    }
    startBlinking(layoutChild(UINode, "nv"));
}

void HomeView::addServiceButtons() {
    float cutOut = Director::getInstance()->getSafeAreaRect().origin.x;
    for (const ServiceButton& entry : kServiceButtons) {
        RefPtr<Node> button = entry.create();
        if (!button) continue;
        addChild(button.get(), 0);
        if (entry.clearsCutOut) {
            button->setPositionX(button->getPositionX() + cutOut);
            keepOwnerClearOf(button.get());
        }
    }
}

namespace {

// The world box of the pictures under `node`, shown now or once the column has come in
// (its plain nodes span whole layouts).
void shownBox(const Node* node, Rect& box, bool& any) {
    Rect mine = node->getWorldBoundingBox();
    if (dynamic_cast<const Sprite*>(node) && mine.size.width > 0 && mine.size.height > 0) {
        box = any ? box.unionWith(mine) : mine;
        any = true;
    }
    for (const auto& child : node->getChildren()) shownBox(child.get(), box, any);
}

// Room kept between the owner and the column of promoted games, in design units.
constexpr float kOwnerGap = 8;

}  // namespace

// On a narrow screen (4:3) the layout reaches the left edge, where the more-games column hangs
// its promoted games: the owner steps right until her raised hand is clear of them.
void HomeView::keepOwnerClearOf(Node* column) {
    Node* owner = layoutChild(UINode, "nv");
    Node* body = layoutChild(UINode, "nv", "shen");
    if (!owner || !body || !owner->getParent()) return;
    Rect columnBox;
    bool any = false;
    shownBox(column, columnBox, any);
    Rect bodyBox = body->getWorldBoundingBox();
    if (!any || !columnBox.intersectsRect(bodyBox)) return;
    float scale = ScreenManager::getInstance()->getScreenNodeScaleX(owner->getParent());
    float step = columnBox.maxX() - bodyBox.minX() + kOwnerGap * scale;
    owner->setPositionX(owner->getPositionX() + step / (scale > 0 ? scale : 1));
}

bool HomeView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    Node* start = layoutChild(UINode, "start");
    if (!getIsClickNode(start, touch->getLocation())) return false;
    SoundManager::getInstance()->playClickToolDouDou();
    setClickNode(start);
    return true;
}

void HomeView::onTouchEnded(Touch*, Event*) {
    // Where the finger is lifted does not matter; having begun on the button is enough.
    if (!ClickNode || ClickNode->getName() != "start") return;
    // Not undone here, since the scene is about to change.
    clearEvent(true);
    onStart();
}

void HomeView::onStart() {
    Node* start = layoutChild(UINode, "start");
    SoundManager::getInstance()->playEffect(kStartSound);
    if (!start) return;
    ParManager::getInstance()->addParticle(kStartParticle, start);
    EffectManager::getInstance()->playToFlatToInit(start, 1, 1);
    // The wait lets the particles and the bounce be seen before the scene goes. It runs on the
    // button itself, so the button must stay in the scene until then.
    start->runAction(Sequence::create(DelayTime::create(kFlourishSeconds), CallFunc::create([] {
                                          ScreenManager::getInstance()->changeScene(SCENE_JUQING, true);
                                      })));
}
