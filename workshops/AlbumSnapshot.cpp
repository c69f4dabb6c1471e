#include "workshops/AlbumSnapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "state/Album.h"
#include "state/DataManager.h"
#include "workshops/WorkshopView.h"

using namespace eng;

namespace workshop {

namespace {

// Transparent rim around the cropped piece, in picture pixels.
constexpr int kMargin = 12;
// Below this alpha a pixel counts as empty (slots waiting at opacity 1 are not the piece).
constexpr uint8_t kSeen = 8;

// The world box of a node and every shown node under it (decorations may reach past the piece).
void collectBox(const Node* node, Rect& box, bool& any) {
    if (!node->isVisible()) return;
    const Size& size = node->getContentSize();
    if (size.width > 0 && size.height > 0) {
        Rect world = node->getNodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
        box = any ? box.unionWith(world) : world;
        any = true;
    }
    for (const auto& child : node->getChildren()) collectBox(child.get(), box, any);
}

// The smallest part of `image` holding every pixel that shows, plus a margin.
Image cropToShown(const Image& image) {
    int w = image.width(), h = image.height();
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    const auto& px = image.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[(static_cast<size_t>(y) * w + x) * 4 + 3] >= kSeen) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return Image();
    x0 = std::max(0, x0 - kMargin), y0 = std::max(0, y0 - kMargin);
    x1 = std::min(w - 1, x1 + kMargin), y1 = std::min(h - 1, y1 + kMargin);
    return Image::fromRows(x1 - x0 + 1, y1 - y0 + 1, px.data() + (static_cast<size_t>(y0) * w + x0) * 4,
                           static_cast<size_t>(w) * 4);
}

}  // namespace

Image drawPieceForAlbum(Node* piece) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!piece || !renderer) return Image();
    Rect box;
    bool any = false;
    collectBox(piece, box, any);
    if (!any || box.size.width <= 0 || box.size.height <= 0) return Image();
    float scale = kAlbumLongestSide / std::max(box.size.width, box.size.height);
    int w = std::max(1, static_cast<int>(std::ceil(box.size.width * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(box.size.height * scale)));
    RefPtr<Texture> target = Texture::createRenderTarget(w, h);
    if (!target) return Image();
    // World to picture: the box's corner at the origin, then enlarged.
    AffineTransform toPicture = AffineTransform::scaling(scale, scale) *
                                AffineTransform::translation(-box.origin.x, -box.origin.y);
    Node* parent = piece->getParent();
    AffineTransform parentToWorld = parent ? parent->getNodeToWorldTransform() : AffineTransform::identity();
    renderer->pushTarget(target.get());
    renderer->clear(Color4B(0, 0, 0, 0));
    piece->visit(*renderer, toPicture * parentToWorld, parent ? parent->getDisplayedOpacity() : 255,
                 parent ? parent->getDisplayedColor() : Color3B::white());
    Image drawn = renderer->readPixels();
    renderer->popTarget();
    return cropToShown(drawn);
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
