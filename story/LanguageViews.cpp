/*
 * Lets the player see and change the language. The bubble view shows the picture whose tag is the
 * current language and opens the popup; the popup stores the tag of the tapped button and reloads
 * the home scene, which brings a new bubble with the new picture. Tags are therefore the link
 * between both layouts and LanguageManager, and have to agree with its numbers.
 */
#include "story/LanguageViews.h"

#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "state/LanguageManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {
Node* bubbles(Node* ui) { return ui ? ui->getChildByName("paopao") : nullptr; }
}  // namespace

void LanguagePaoPaoView::onRun() {
    RefPtr<Node> ui = ReaderManager::getInstance()->getNodeFromStudio("language/language_paopao_heng.csb",
                                                                      {ALIGN_RIGHT_TOP, SCALE_FIT});
    if (!ui) return;
    setUINode(ui.get());
    addChild(ui.get());
    addAction();
}

void LanguagePaoPaoView::addAction() {
    Node* paopao = bubbles(UINode);
    if (!paopao) return;
    int current = LanguageManager::getInstance()->getCurrentLanguage();
    // With language 2 the child tagged 2 is shown and its siblings are hidden; if no tag matches,
    // the bubble stays empty.
    for (const auto& child : paopao->getChildren()) child->setVisible(child->getTag() == current);
}

bool LanguagePaoPaoView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    Node* paopao = bubbles(UINode);
    if (!paopao) return false;
    for (const auto& child : paopao->getChildren()) {
        if (getIsClickNode(child.get(), touch->getLocation())) {
            setClickNode(child.get());
            return true;
        }
    }
    return false;
}

void LanguagePaoPaoView::onTouchEnded(Touch* touch, Event*) {
    // The finger must also lift on the picture, so sliding off it cancels the tap.
    if (!ClickNode || !getIsClickNode(ClickNode, touch->getLocation())) return;
    SoundManager::getInstance()->playEffect("doudou.mp3");
    UiLayer::getInstance()->addChild(BaseView::createView<LanguageView>().get());
}

void LanguageView::onRun() {
    addGrayLayer();
    RefPtr<Node> ui =
        ReaderManager::getInstance()->getNodeFromStudio("language/language.csb", {ALIGN_CENTER, SCALE_FIT});
    if (!ui) return;
    setUINode(ui.get());
    addChild(ui.get());
}

bool LanguageView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    if (!UINode) return true;
    Vec2 p = touch->getLocation();
    // Tested before the languages, so the cross wins where they overlap.
    if (Node* close = UINode->getChildByName("close"); getIsClickNode(close, p)) {
        setClickNode(close);
        return true;
    }
    for (const auto& child : UINode->getChildren()) {
        // The buttons share one name and differ by tag, so the children are walked instead of
        // looked up by name.
        if (child->getName() == "language" && getIsClickNode(child.get(), p)) {
            setClickNode(child.get());
            break;
        }
    }
    return true;  // modal: nothing below hears a touch
}

void LanguageView::onTouchEnded(Touch*, Event*) {
    if (!ClickNode) return;
    if (ClickNode->getName() == "close") {
        // Removal can release this view, so nothing of it is used afterwards.
        removeFromParent();
        return;
    }
    SoundManager::getInstance()->playEffect("doudou.mp3");
    // Stored before the scene change, so the rebuilt title already reads the new language.
    LanguageManager::getInstance()->setCurrentLanguage(ClickNode->getTag());
    ScreenManager::getInstance()->changeScene(SCENE_HOME, true);
}
