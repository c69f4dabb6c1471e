#include "story/PieceOnShow.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"

using namespace eng;

namespace {

// Pixels fainter than this are the piece's soft edge and stay outside the cut.
constexpr uint8_t kSeenAlpha = 8;

// The box of the pixels the piece covers, in picture rows from the top; empty when none.
Rect coveredPixels(const Image& image) {
    int minX = image.width(), minY = image.height(), maxX = -1, maxY = -1;
    const std::vector<uint8_t>& px = image.pixels();
    for (int y = 0; y < image.height(); ++y) {
        const uint8_t* row = px.data() + static_cast<size_t>(y) * image.width() * 4;
        for (int x = 0; x < image.width(); ++x) {
            if (row[x * 4 + 3] < kSeenAlpha) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return Rect();
    return Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                static_cast<float>(maxY - minY + 1));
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
    Rect covered = coveredPixels(picture->newImage());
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
