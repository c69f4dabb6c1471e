#include "story/SaveFacePlacement.h"

#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "state/DataManager.h"
#include "workshops/JewelleryKinds.h"

using namespace eng;

namespace {

// The piece's displayed size rides on the picture node or on its sprite:
// whichever no longer has the window size of the texture.
Size pieceSize(RenderTexture* picture) {
    const Size& whole = picture->getTexture()->getContentSize();
    const Size& onPicture = picture->getContentSize();
    if (onPicture.width != whole.width || onPicture.height != whole.height) return onPicture;
    return picture->getSprite()->getContentSize();
}

}  // namespace

RefPtr<Sprite> placeSaveFace(RenderTexture* picture, Node* placeholder) {
    if (!picture || !placeholder || !placeholder->getParent()) return nullptr;
    const Sprite* saved = picture->getSprite();
    Size piece = pieceSize(picture);
    if (piece.width <= 0 || piece.height <= 0) {
        log("saved piece: its picture has no size (%.0f x %.0f); nothing is shown", piece.width, piece.height);
        return nullptr;
    }
    // The texture keeps the whole window; the anchor pins the piece, not the picture's middle.
    RefPtr<Sprite> face = Sprite::createWithTexture(picture->getTexture());
    face->setAnchorPoint(saved->getAnchorPoint());
    face->setPosition(placeholder->getPosition());
    const Size& slot = placeholder->getContentSize();
    face->setScale(slot.width * placeholder->getScaleX() / piece.width,
                   slot.height * placeholder->getScaleY() / piece.height);
    face->setName("saveface");
    placeholder->getParent()->addChild(face.get(), placeholder->getLocalZOrder());
    return face;
}

const char* savedPiecePlaceholder(int guanKa) {
    const JewelleryKind* kind = jewelleryKind(guanKa);
    return kind ? kind->placeholder : nullptr;
}

void showSavedPieceInGift(Node* gift, const Node* windows) {
    RenderTexture* saved = DataManager::getInstance()->getSaveFace();
    const char* name = savedPiecePlaceholder(DataManager::getInstance()->getGuanKa());
    Node* window = saved && name && windows ? windows->getChildByName(name) : nullptr;
    if (!gift || !window) return;
    // A stand-in for the placeholder inside this gift, at the same place of the shared canvas.
    RefPtr<Node> spot = Node::create();
    spot->setContentSize(window->getContentSize());
    spot->setAnchorPoint(window->getAnchorPoint());
    spot->setPosition(window->getPosition());
    spot->setScale(window->getScaleX(), window->getScaleY());
    gift->addChild(spot.get(), windows->getLocalZOrder());
    placeSaveFace(saved, spot.get());
    spot->removeFromParent();
}
