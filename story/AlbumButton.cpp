/*
 * Shows the album's button from its layout and opens the book when a touch that began on the
 * button ends. The touch start records the button as the click node, and the touch end acts only
 * if one was recorded.
 */
#include "story/AlbumButton.h"

#include "app/ReaderManager.h"
#include "kit/EffectManager.h"
#include "state/SoundManager.h"
#include "story/AlbumView.h"

using namespace eng;

namespace {
// The button's size at rest, shared by onRun and the tap animation; separate values would make the
// button change size after a tap.
constexpr float kButtonScale = 0.8f;
}  // namespace

void AlbumBtnView::onRun() {
    RefPtr<Node> ui =
        ReaderManager::getInstance()->getNodeFromStudio("album/album_btn.csb", {ALIGN_LEFT_BOTTOM, SCALE_FIT});
    if (!ui) return;
    setUINode(ui.get());
    addChild(ui.get());
    if (Node* button = ui->getChildByName("album")) button->setScale(kButtonScale);
}

bool AlbumBtnView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    Node* button = UINode ? UINode->getChildByName("album") : nullptr;
    // The button is null when the layout failed to load or lacks that child.
    if (!getIsClickNode(button, touch->getLocation())) return false;
    setClickNode(button);
    return true;
}

void AlbumBtnView::onTouchEnded(Touch*, Event*) {
    Node* button = getClickNode();
    if (!button) return;
    SoundManager::getInstance()->playClickToolDouDou();
    EffectManager::getInstance()->playToFlatToInit(button, kButtonScale, kButtonScale);
    AlbumView::open();
}

void openAlbumFromBar() { AlbumView::open(); }
