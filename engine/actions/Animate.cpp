/*
 * Shows a list of pictures on a sprite as time passes. ActionInterval::step calls update with
 * progress 0..1, which is turned back into a frame index; the texture is set only when that index
 * changes.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace eng {

RefPtr<Animation> Animation::create(const std::vector<std::string>& pictures, double delayPerFrame, unsigned loops) {
    auto a = makeRef<Animation>();
    a->frames_ = pictures;
    a->delay_ = delayPerFrame > 0 ? delayPerFrame : 0;
    // At least one loop, so with any frames the last index in update is never negative.
    a->loops_ = loops == 0 ? 1 : loops;
    return a;
}

RefPtr<Animate> Animate::create(Animation* animation) { return makeRef<Animate>(animation); }

Animate::Animate(Animation* animation)
    : ActionInterval(animation ? animation->getDuration() : 0), animation_(animation) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update after a start sets a picture even when the action
    // is reused.
    shown_ = -1;
    if (!dynamic_cast<Sprite*>(target))
        log("frame animation on a node that is not a sprite: '%s'", target->getName().c_str());
}

void Animate::stop() {
    // The first frame is put back before the base stop(), which clears target_.
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite && animation_ && animation_->getRestoreFirstFrame() && animation_->frameCount() > 0)
        sprite->setTexture(animation_->framePicture(0));
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || !animation_ || animation_->frameCount() == 0) return;
    size_t n = animation_->frameCount();
    // Frame k shows from k × delay on; the last frame stays at the end.
    double elapsed = std::clamp(static_cast<double>(t), 0.0, 1.0) * duration_;
    // Two frames of 0.1 s in two loops last 0.4 s: t = 0.75 gives 0.3 s, index 3 and picture 3 % 2
    // = 1. The small addition keeps a quotient such as 2.9999999 from showing the frame before.
    long index = duration_ > 0 ? static_cast<long>(std::floor(elapsed / animation_->getDelayPerUnit() + 1e-6)) : 0;
    long total = static_cast<long>(n * animation_->getLoops());
    // At t = 1 that example reaches index 4, one past the end, and is held at 3.
    index = std::min(index, total - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite->setTexture(animation_->framePicture(static_cast<size_t>(index) % n));
}

}  // namespace eng
