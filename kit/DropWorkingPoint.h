#pragma once
// The point of a dragged picture that does the work (a hammer's head, a
// laser's beam): the finger plus fractions of the picture's displayed size,
// finger + (a·w·sx, b·h·sy) with w, h its content size and sx, sy its scale.

#include "engine/scene/Node.h"

inline eng::Vec2 dropWorkingOffset(const eng::Node* image, eng::Vec2 factors) {
    const eng::Size& size = image->getContentSize();
    return {factors.x * size.width * image->getScaleX(), factors.y * size.height * image->getScaleY()};
}

inline eng::Vec2 dropWorkingPoint(eng::Vec2 finger, const eng::Node* image, eng::Vec2 factors) {
    return finger + dropWorkingOffset(image, factors);
}
