#include "story/HallShowcase.h"

#include <algorithm>
#include <string>

#include "engine/scene/Sprite.h"
#include "state/Album.h"
#include "story/AlbumKeeping.h"

using namespace eng;

namespace {

// The counter picture with an empty case (resources/pictures/story_hall.py).
constexpr const char* kEmptyCounter = "ygt_dianmian/guitai_chuchuang.png";

// Where a piece stands in the counter picture (its own pixels, y up): on the
// velvet tray, behind the glass. The newest goes in the middle.
struct Slot {
    float x, y;
};
constexpr Slot kSlots[kShowcasePieces] = {{250, 116}, {150, 116}, {350, 116}};
constexpr float kSlotWidth = 92, kSlotHeight = 84;

}  // namespace

void fillShowcase(Node* counter) {
    auto* picture = dynamic_cast<Sprite*>(counter);
    if (!picture) return;
    std::vector<AlbumPiece> newest = albumNewestFirst();
    if (newest.empty()) return;
    RefPtr<Node> showcase = Node::create();
    showcase->setName("chuchuang");
    size_t shown = std::min<size_t>(newest.size(), kShowcasePieces);
    for (size_t i = 0; i < shown; ++i) {
        RefPtr<Sprite> piece = Sprite::create(Album::getInstance()->picturePath(newest[i].id));
        Size size = piece->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;  // its file went since launch; logged by the cache
        piece->setName("zuopin" + std::to_string(i + 1));
        piece->setTag(newest[i].id);
        piece->setAnchorPoint({0.5f, 0.5f});
        piece->setPosition({kSlots[i].x, kSlots[i].y});
        piece->setScale(std::min(kSlotWidth / size.width, kSlotHeight / size.height));
        showcase->addChild(piece.get());
    }
    if (showcase->getChildrenCount() == 0) return;
    picture->setTexture(kEmptyCounter);
    counter->addChild(showcase.get());
}
