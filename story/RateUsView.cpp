/*
 * Puts a picture button in the bottom right corner, swaps its picture for the languages in
 * kPictures and passes a finished tap to SDKManager. onTouchBegan claims a touch just when it
 * lands on the button, so other touches stay free for the views below.
 */
#include "story/RateUsView.h"

#include "app/ReaderManager.h"
#include "engine/scene/Sprite.h"
#include "host/SDKManager.h"
#include "state/LanguageManager.h"

using namespace eng;

namespace {
// The button's picture per language; the others keep the layout's.
struct LanguagePicture {
    int language;
    const char* picture;
};
constexpr LanguagePicture kPictures[] = {
    {LANGUAGE_ZHONGWEN, "rateus/pingjia_zhongwen.png"},
    {LANGUAGE_YINGYU, "rateus/pingjia_yingwen.png"},
};
}  // namespace

void RateUsView::onRun() {
    RefPtr<Node> ui = ReaderManager::getInstance()->getNodeFromStudio("rateus/rateus_heng.csb",
                                                                      {ALIGN_RIGHT_BOTTOM, SCALE_FIT_HEIGHT});
    // UINode stays unset here, so onTouchBegan then finds no button and refuses the touch.
    if (!ui) return;
    setUINode(ui.get());
    addChild(ui.get());
    int language = LanguageManager::getInstance()->getCurrentLanguage();
    auto* button = dynamic_cast<Sprite*>(ui->getChildByName("common"));
    for (const LanguagePicture& p : kPictures)
        if (button && p.language == language) button->setTexture(p.picture);
}

bool RateUsView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    Node* button = UINode ? UINode->getChildByName("common") : nullptr;
    if (!getIsClickNode(button, touch->getLocation())) return false;
    setClickNode(button);
    return true;
}

void RateUsView::onTouchEnded(Touch*, Event*) {
    // The lifting point is not looked at: a touch that began on the button counts even after
    // sliding off it.
    if (getClickNode() && getClickNode()->getName() == "common") SDKManager::getInstance()->onCommon();
}
