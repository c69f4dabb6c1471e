/*
 * Shows the privacy button in the current language and passes a tap on it to SDKManager. onRun
 * loads the layout and leaves visible the picture whose tag equals the language number;
 * onTouchBegan remembers the touched picture, and onTouchEnded acts if the finger lifts on that
 * same picture.
 */
#include "privacy/YinSiZhengCeView.h"

#include "app/ReaderManager.h"
#include "host/SDKManager.h"
#include "state/LanguageManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {
const char* const kLayout = "yinsizhengce/yinsizhengce_hengping.csb";

Node* pictures(Node* ui) { return ui ? ui->getChildByName("yinsizhengce") : nullptr; }
}  // namespace

RefPtr<Node> YinSiZhengCeView::create() { return RefPtr<Node>(BaseView::createView<YinSiZhengCeView>()); }

void YinSiZhengCeView::onRun() {
    RefPtr<Node> ui = ReaderManager::getInstance()->getNodeFromStudio(kLayout, {ALIGN_RIGHT_TOP, SCALE_FIT_HEIGHT});
    if (!ui) return;
    setUINode(ui.get());
    addChild(ui.get());
    int language = LanguageManager::getInstance()->getCurrentLanguage();
    // Pictures are matched by tag, so a language without a picture of its number shows none.
    if (Node* all = pictures(ui.get()))
        for (const auto& picture : all->getChildren()) picture->setVisible(picture->getTag() == language);
}

bool YinSiZhengCeView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    if (Node* all = pictures(UINode)) {
        for (const auto& picture : all->getChildren()) {
            if (!getIsClickNode(picture.get(), touch->getLocation())) continue;
            setClickNode(picture.get());
            return true;
        }
    }
    return false;
}

void YinSiZhengCeView::onTouchEnded(Touch* touch, Event*) {
    // Lifting the finger off the remembered picture cancels the tap: no sound, no window.
    if (!getIsClickNode(getClickNode(), touch->getLocation())) return;
    SoundManager::getInstance()->playClickToolDouDou();
    SDKManager::getInstance()->onYinSiZhengCe();
}
