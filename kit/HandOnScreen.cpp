/*
 * Mirrors a hand picture and shifts its target points so that it fits the safe area. All points
 * are tested first to settle one flip for each axis, then each point is moved inward with that
 * flip applied. The points are changed in place, so callers must position the hand from them
 * afterwards.
 */
#include "kit/HandOnScreen.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace kit {

Rect boxAround(Vec2 at, Vec2 anchor, Size size) {
    return Rect(at.x - anchor.x * size.width, at.y - anchor.y * size.height, size.width, size.height);
}

namespace {

// How far `box` must move to lie inside `area` (none along an axis where it is larger than the area).
Vec2 shiftInto(const Rect& box, const Rect& area) {
    auto axis = [](float low, float high, float areaLow, float areaHigh) {
        if (high - low > areaHigh - areaLow) return 0.0f;
        if (low < areaLow) return areaLow - low;
        if (high > areaHigh) return areaHigh - high;
        return 0.0f;
    };
    return {axis(box.minX(), box.maxX(), area.minX(), area.maxX()),
            axis(box.minY(), box.maxY(), area.minY(), area.maxY())};
}

}  // namespace

void keepHandOnScreen(Sprite* hand, Vec2 tip, std::span<Vec2* const> points) {
    if (!hand) return;
    Rect safe = Director::getInstance()->getSafeAreaRect();
    Size size(hand->getContentSize().width * std::abs(hand->getScaleX()),
              hand->getContentSize().height * std::abs(hand->getScaleY()));
    bool flipX = false, flipY = false;
    for (const Vec2* p : points) {
        Rect box = boxAround(*p, tip, size);
        flipX = flipX || box.maxX() > safe.maxX();
        flipY = flipY || box.minY() < safe.minY();
    }
    // Mirroring moves the fingertip to the other side of the picture: a tip at 0.25 from the left
    // ends up at 0.75. The anchor follows, so the fingertip still lands on the point.
    Vec2 anchor(flipX ? 1 - tip.x : tip.x, flipY ? 1 - tip.y : tip.y);
    for (Vec2* p : points) *p += shiftInto(boxAround(*p, anchor, size), safe);
    hand->setFlippedX(flipX);
    hand->setFlippedY(flipY);
    hand->setAnchorPoint(anchor);
}

}  // namespace kit
