/*
 * Draws a finished piece into a window-sized picture, hands that to the game-state record and
 * stages the piece for the album too. The anchor and content size set afterwards tell the gift box
 * where the piece stood and how large it was shown.
 */
#include "workshops/PieceSnapshot.h"

#include "app/ScreenManager.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "kit/NodePlace.h"
#include "state/DataManager.h"
#include "workshops/AlbumSnapshot.h"

using namespace eng;

namespace workshop {

void savePieceForPackaging(Node* holder, Node* piece) {
    DataManager* record = DataManager::getInstance();
    // Only one picture is ever held: the last one goes before the next is made.
    record->setSaveFace(nullptr);
    if (!piece) {
        log("saving the piece: there is no piece to save");
        return;
    }
    Size win = Director::getInstance()->getWinSize();
    int width = static_cast<int>(win.width), height = static_cast<int>(win.height);
    RefPtr<RenderTexture> picture = RenderTexture::create(width, height);
    // The record was emptied above, so a failed creation leaves it without a picture, not with the
    // old one.
    if (!picture) return;
    record->setSaveFace(picture.get());

    picture->begin();
    picture->visitNode(piece);
    picture->end();
    // The album drawing pushes a render target of its own, so it waits until this picture is
    // ended.
    stagePieceForAlbum(holder, piece);

    Vec2 world = kit::worldPositionOf(piece);
    // In a 1280 by 720 window, a piece at (640, 180) gives the anchor (0.5, 0.25).
    picture->getSprite()->setAnchorPoint({world.x / static_cast<float>(width), world.y / static_cast<float>(height)});
    ScreenManager* screens = ScreenManager::getInstance();
    const Size& size = piece->getContentSize();
    picture->setContentSize(
        Size(size.width * screens->getScreenNodeScaleX(piece), size.height * screens->getScreenNodeScaleY(piece)));
    if (holder) {
        holder->addChild(picture.get());
        // A whole window to the left and below, so the child picture stays out of sight.
        picture->setPosition(-static_cast<float>(width), -static_cast<float>(height));
    }
}

}  // namespace workshop
