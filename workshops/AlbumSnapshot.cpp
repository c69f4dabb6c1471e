#include "workshops/AlbumSnapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/ShownBox.h"
#include "state/Album.h"
#include "state/DataManager.h"
#include "workshops/WorkshopView.h"

using namespace eng;

namespace workshop {

namespace {

// Below this opacity a node is not part of the piece (slots waiting at opacity 1).
constexpr uint8_t kSeen = 8;
// Transparent rim around the piece, in picture pixels.
constexpr float kMargin = 12;

}  // namespace

Image drawPieceForAlbum(Node* piece) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!piece || !renderer) return Image();
    // Decorations may reach past the piece; slots waiting at opacity 1 do not count.
    std::optional<Rect> shown = shownWorldBox(piece, kSeen);
    if (!shown || shown->size.width <= 0 || shown->size.height <= 0) return Image();
    const Rect box = *shown;
    float scale = (kAlbumLongestSide - 2 * kMargin) / std::max(box.size.width, box.size.height);
    int w = std::max(1, static_cast<int>(std::ceil(box.size.width * scale + 2 * kMargin)));
    int h = std::max(1, static_cast<int>(std::ceil(box.size.height * scale + 2 * kMargin)));
    RefPtr<Texture> target = Texture::createRenderTarget(w, h);
    if (!target) return Image();
    // World to picture: the box's corner at the origin, then enlarged.
    AffineTransform toPicture = AffineTransform::translation(kMargin, kMargin) *
                                AffineTransform::scaling(scale, scale) *
                                AffineTransform::translation(-box.origin.x, -box.origin.y);
    Node* parent = piece->getParent();
    AffineTransform parentToWorld = parent ? parent->getNodeToWorldTransform() : AffineTransform::identity();
    renderer->pushTarget(target.get());
    renderer->clear(Color4B(0, 0, 0, 0));
    piece->visit(*renderer, toPicture * parentToWorld, parent ? parent->getDisplayedOpacity() : 255,
                 parent ? parent->getDisplayedColor() : Color3B::white());
    Image drawn = renderer->readPixels();
    renderer->popTarget();
    return drawn;
}

void stagePieceForAlbum(Node* view, Node* piece) {
    StagedPiece staged;
    staged.kind = DataManager::getInstance()->getGuanKa();
    if (auto* shop = dynamic_cast<WorkshopView*>(view)) {
        staged.choices.assign(shop->getChoices().begin(), shop->getChoices().end());
        staged.decorations = shop->getDecorationCounter();
    }
    staged.picture = drawPieceForAlbum(piece);
    if (staged.picture.empty()) {
        log("album: the finished piece shows nothing; it is not kept");
        return;
    }
    Album::getInstance()->stage(std::move(staged));
}

}  // namespace workshop
