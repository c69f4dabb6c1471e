#include "story/PieceOnShow.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/ShownBox.h"

using namespace eng;

namespace {

// Parts fainter than this (slots waiting at opacity 1) are not part of the piece.
constexpr uint8_t kSeenOpacity = 8;

// The box the piece's shown parts cover, in whole picture pixels, rows from the top of a
// picture of `win`; empty when none. Taken from the nodes rather than the drawn pixels, so
// every renderer cuts the same picture.
Rect coveredPixels(const Node* piece, Size win) {
    std::optional<Rect> shown = shownWorldBox(piece, kSeenOpacity);
    if (!shown) return Rect();
    float left = std::max(0.0f, std::floor(shown->minX()));
    float right = std::min(win.width, std::ceil(shown->maxX()));
    float top = std::max(0.0f, std::floor(win.height - shown->maxY()));
    float bottom = std::min(win.height, std::ceil(win.height - shown->minY()));
    if (right <= left || bottom <= top) return Rect();
    return Rect(left, top, right - left, bottom - top);
}

}  // namespace

RefPtr<Sprite> pieceOnShow(Node* piece) {
    if (!piece) {
        log("confirmation: no finished piece to show");
        return nullptr;
    }
    Size win = Director::getInstance()->getWinSize();
    RefPtr<RenderTexture> picture = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!picture) return nullptr;
    picture->beginWithClear({0, 0, 0, 0});
    picture->visitNode(piece);
    picture->end();
    Rect covered = coveredPixels(piece, win);
    if (covered.size.width <= 0 || covered.size.height <= 0) {
        log("confirmation: the finished piece '%s' draws nothing", piece->getName().c_str());
        return nullptr;
    }
    // The sprite keeps the picture's texture; the render node itself may go.
    RefPtr<Sprite> shown = Sprite::createWithTexture(picture->getTexture());
    shown->setTextureRect(covered);
    shown->setName("zuopin");
    return shown;
}

float fitInto(Size size, Size box, float most) {
    if (size.width <= 0 || size.height <= 0) return most;
    return std::min({box.width / size.width, box.height / size.height, most});
}
