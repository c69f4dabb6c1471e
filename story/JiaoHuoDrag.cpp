// The gift changes hands the moment it reaches hers, while the finger still moves.

#include <cstdlib>
#include <string>

#include "kit/DropWorkingPoint.h"
#include "kit/HeadManager.h"
#include "kit/ParManager.h"
#include "state/SoundManager.h"
#include "story/AlbumKeeping.h"
#include "story/JiaoHuoView.h"
#include "story/LayoutChild.h"
#include "story/SpeechBubble.h"

using namespace eng;

namespace {
// The gift is held near its lower right corner; its middle is what has to arrive.
const Vec2 kGiftPoint(-0.3f, 0.3f);
constexpr float kDragScale = 1.2f;
constexpr int kHappyVoices = 4;
}  // namespace

// The drop node doubles as the drag flag: onTouchBegan sets it only when the gift itself is hit
// during the giving step.
bool JiaoHuoView::isDragging() const { return getDropNode() != nullptr; }

bool JiaoHuoView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    // The current step decides what a touch may take: the gift while giving, the bubble while
    // thanking, nothing while she comes or leaves.
    if (getStep() == JIAOHU_GIVE) {
        Node* gift = layoutChild(UINode, "liwu");
        if (!getIsClickNode(gift, touch->getLocation())) return false;
        setDropNode(gift);
        onDropBegin(touch, {.scale = kDragScale});
        return true;
    }
    if (getStep() == JIAOHU_THANK) {
        Node* bubble = layoutChild(UINode, "duihua");
        if (!isBubbleReady(bubble)) return false;
        setClickNode(bubble);
        return true;
    }
    return false;
}

void JiaoHuoView::onTouchMoved(Touch* touch, Event*) {
    Sprite* image = getDropingView();
    if (!isDragging() || !image) return;
    Node* hands = getHands();
    // deliver hides the dragged image, so testing its visibility lets one drag hand the gift over
    // only once, however long the finger keeps moving over her hands.
    if (image->isVisible() && getIsClickNode(hands, dropWorkingPoint(touch->getLocation(), image, kGiftPoint)))
        deliver(hands);
    onDropMove(touch);
}

void JiaoHuoView::deliver(Node* hands) {
    if (Node* gift = getDropNode()) gift->setOpacity(0);
    getDropingView()->setVisible(false);
    HeadManager::getInstance()->removeMoveHead();
    // Hidden, her empty hands take nothing more; "na" shows her holding the gift.
    if (Node* buna = layoutChild(UINode, "guke", "ren", "buna")) buna->setVisible(false);
    if (Node* holding = layoutChild(UINode, "guke", "ren", "na")) holding->setVisible(true);
    ParManager::getInstance()->addWanChengXiaoParticle(hands, true);
    keepDeliveredPiece();
    // rand() % 4 + 1 gives 1 to 4, so kaixin1.mp3 to kaixin4.mp3 must exist when kHappyVoices is
    // 4.
    SoundManager::getInstance()->playEffect("ygt_zhaoxiang/kaixin" + std::to_string(std::rand() % kHappyVoices + 1) +
                                            ".mp3");
}

void JiaoHuoView::onTouchEnded(Touch* touch, Event*) {
    if (isDragging()) {
        Sprite* image = getDropingView();
        // The hidden image is how the drag remembers its delivery, so it is read before onDropEnd
        // closes the drag. The thanks start on release, not on contact; a release short of her
        // hands leaves the step unchanged.
        bool delivered = image && !image->isVisible();
        if (delivered) changeStep(JIAOHU_THANK);
        onDropEnd(touch, false);
    }
    if (Node* bubble = getClickNode(); bubble && bubble->getName() == "duihua") {
        setClickNode(nullptr);
        changeStep(JIAOHU_LEAVE);
    }
}
