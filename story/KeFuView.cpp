/*
 * Shows a service button and, on a tap, a panel with translated words over a grey layer. Both
 * views work in two halves: onTouchBegan remembers the node that was hit, and onTouchEnded acts
 * only if there is one. The button hands a new panel to UiLayer with addSUINode, and the panel
 * takes itself out with the matching removeSUINode.
 */
#include "story/KeFuView.h"

#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "kit/EffectManager.h"
#include "state/LabelTexts.h"

using namespace eng;

namespace {
// Used for the layout and again for the tap's bounce, so the button settles at the size it started
// with.
constexpr float kButtonScale = 0.7f;
// The panel's words in the player's language; the address is the same in every one.
constexpr LabelText kPanelTexts[] = {
    {"bg/title", "kefu_title"},
    {"bg/hours", "kefu_hours"},
    {"bg/answer", "kefu_answer"},
};
}  // namespace

void KeFuBtnView::onRun() {
    RefPtr<Node> ui = ReaderManager::getInstance()->getNodeFromStudio("kefu/kefu_heng_btn.csb",
                                                                      {ALIGN_RIGHT_TOP, SCALE_FIT});
    if (!ui) return;
    setUINode(ui.get());
    addChild(ui.get());
    if (Node* button = ui->getChildByName("kefu")) button->setScale(kButtonScale);
}

bool KeFuBtnView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    Node* button = UINode ? UINode->getChildByName("kefu") : nullptr;
    // Refusing a touch beside the button leaves it to the views behind.
    if (!getIsClickNode(button, touch->getLocation())) return false;
    setClickNode(button);
    return true;
}

void KeFuBtnView::onTouchEnded(Touch*, Event*) {
    Node* button = getClickNode();
    if (!button) return;
    EffectManager::getInstance()->playToFlatToInit(button, kButtonScale, kButtonScale);
    RefPtr<KeFuView> panel = BaseView::createView<KeFuView>();
    if (panel) UiLayer::getInstance()->addSUINode(panel.get());
}

void KeFuView::onRun() {
    addGrayLayer();
    RefPtr<Node> ui = ReaderManager::getInstance()->getNodeFromStudio("kefu/kefu_heng.csb", {ALIGN_CENTER, SCALE_FIT});
    if (!ui) return;
    translateLabels(ui.get(), kPanelTexts);
    setUINode(ui.get());
    addChild(ui.get());
}

bool KeFuView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    // Searches the whole tree, so the cross may sit at any depth of the layout.
    Node* close = UINode ? UINode->findDescendant([](Node* n) { return n->getName() == "close"; }) : nullptr;
    if (getIsClickNode(close, touch->getLocation())) setClickNode(close);
    return true;
}

void KeFuView::onTouchEnded(Touch*, Event*) {
    if (!getClickNode()) return;
    // Cleared before the removal, so one press closes the panel once.
    setClickNode(nullptr);
    UiLayer::getInstance()->removeSUINode(this, nullptr);
}
