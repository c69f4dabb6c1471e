/*
 * Shows a popup with three buttons, builds it from a studio layout and swaps in other pictures
 * when the language is not Chinese. open adds the view to UiLayer, and onRun fills it. A touch
 * works in two halves: onTouchBegan remembers the button that was hit, and onTouchEnded takes it,
 * acts on it and closes the popup.
 */
#include "story/PingFenView.h"

#include "app/Layers.h"
#include "app/ScreenManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/studio/SceneReader.h"
#include "host/SDKManager.h"
#include "kit/EffectManager.h"
#include "state/LanguageManager.h"
#include "state/LocalManager.h"
#include "state/SoundManager.h"
#include "story/LayoutChild.h"

using namespace eng;

namespace {

constexpr const char* kLayout = "pingfen_res/PingFen_node.csb";
// The buttons, in the order a touch tests them.
constexpr const char* kButtons[] = {"queren", "quxiao", "close"};
// The layout's pictures speak the first language; the others get these, in this order.
struct OtherLanguagePicture {
    const char* node;
    const char* picture;
};
// Each row names a child of the layout's "bg" node; "queren" and "quxiao" are also buttons, and
// keep their names when their picture changes.
constexpr OtherLanguagePicture kOtherLanguages[] = {
    {"biaoti", "pingfen_res/w_yingwen_1.png"},
    {"neirong", "pingfen_res/w_yingwen_2.png"},
    {"queren", "pingfen_res/w_yingwen_3.png"},
    {"quxiao", "pingfen_res/w_yingwen_4.png"},
};

}  // namespace

void PingFenView::open() {
    RefPtr<PingFenView> prompt = BaseView::createView<PingFenView>();
    if (prompt) UiLayer::getInstance()->addSUINode(prompt.get());
}

void PingFenView::onRun() {
    addGrayLayer();
    RefPtr<Node> ui = SceneReader::loadNode(kLayout);
    if (!ui) return;
    ui->setScale(ScreenManager::getInstance()->getScreenSmallScale(1024, 680));
    ui->setAnchorPoint(Vec2(0.5f, 0.5f));
    Size win = Director::getInstance()->getWinSize();
    // The window's centre is turned into this view's own coordinates, since the layout becomes its
    // child.
    ui->setPosition(convertToNodeSpace(Vec2(win.width / 2, win.height / 2)));
    setUINode(ui.get());
    addChild(ui.get());
    if (LanguageManager::getInstance()->getCurrentLanguage() == LANGUAGE_ZHONGWEN) return;
    // A row whose node is missing or is not a sprite is skipped, and the other rows still get
    // their pictures.
    for (const OtherLanguagePicture& p : kOtherLanguages)
        if (auto* sprite = dynamic_cast<Sprite*>(layoutChild(ui.get(), "bg", p.node))) sprite->setTexture(p.picture);
}

// Returns true even when no button is hit, so the touch is claimed by the prompt either way.
bool PingFenView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    for (const char* name : kButtons) {
        Node* button = layoutChild(UINode, "bg", name);
        if (getIsClickNode(button, touch->getLocation())) {
            setClickNode(button);
            break;
        }
    }
    return true;
}

// The button chosen at touch-down acts wherever the finger is lifted.
void PingFenView::onTouchEnded(Touch*, Event*) {
    Node* button = getClickNode();
    if (!button) return;
    setClickNode(nullptr);
    SoundManager::getInstance()->playClickToolDouDou();
    EffectManager::getInstance()->playToFlatToInit(button, 1, 1);
    // The callback captures nothing of the view, so it may run after the prompt has been removed
    // below.
    if (button->getName() == "queren") {
        // Stored only once a grown-up has passed the gate and the store page was asked for:
        // a closed gate leaves the prompt to come back.
        SDKManager::getInstance()->onCommon([] { UserDefault::getInstance()->setBoolForKey(kKeyHasPingFen, true); });
    }
    UiLayer::getInstance()->removeSUINode(this, nullptr);
}
