#include "story/SaveFacePlacement.h"

#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"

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
