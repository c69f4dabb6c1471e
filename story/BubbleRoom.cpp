#include "story/BubbleRoom.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/DesignSize.h"
#include "app/ScreenManager.h"
#include "engine/scene/Director.h"

using namespace eng;

namespace {

// The gap kept between a bubble and the window's top edge, in design units.
constexpr float kTopGap = 6;

class BubbleRoom : public Node {
public:
    BubbleRoom(Node* layout, std::vector<std::string> names) : layout_(layout), names_(std::move(names)) {}
    const char* typeName() const override { return "BubbleRoom"; }

    void update(float) override {
        for (const std::string& name : names_) {
            Node* bubble = layout_->getChildByName(name);
            if (bubble && bubble->getParent()) fit(name, bubble);
        }
    }

private:
    void fit(const std::string& name, Node* bubble) {
        auto [home, known] = homes_.try_emplace(name, bubble->getPosition());
        (void)known;
        Vec2 place = home->second;
        Node* parent = bubble->getParent();
        // The bubble's top at its full size, in the parent's space and in the world's.
        float topInParent = place.y + (1 - bubble->getAnchorPoint().y) * bubble->getContentSize().height;
        float worldTop = parent->convertToWorldSpace(Vec2(place.x, topInParent)).y;
        float worldBase = parent->convertToWorldSpace(Vec2(place.x, place.y)).y;
        float unitsPerWorld = (topInParent - place.y) / std::max(worldTop - worldBase, 1e-3f);
        float room = Director::getInstance()->getWinSize().height -
                     kTopGap * ScreenManager::getInstance()->getScreenSmallScale(kDesignWidth, kDesignHeight);
        float over = std::max(0.0f, worldTop - room);
        Vec2 wanted(place.x, place.y - over * unitsPerWorld);
        if (bubble->getPosition() != wanted) bubble->setPosition(wanted);
    }

    Node* layout_;  // a child of the view, so it lives as long as this node
    std::vector<std::string> names_;
    std::map<std::string, Vec2> homes_;
};

}  // namespace

void keepBubblesInRoom(Node* view, Node* layout, std::vector<std::string> names) {
    if (!view || !layout) return;
    RefPtr<BubbleRoom> room = makeRef<BubbleRoom>(layout, std::move(names));
    room->setName("bubble_room");
    view->addChild(room.get());
    room->scheduleUpdate();
}
