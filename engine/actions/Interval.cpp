/*
 * Implements actions that read a node property when they start and write a blend of start and end
 * values on each update. The "By" variants let their "To" parent capture the start state, then
 * work out the end from it, so the order inside `startWithTarget` matters. Updates depend only on
 * t and the captured values, not on the previous update, so rounding errors do not build up.
 */
#include "engine/actions/Interval.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Rounds to nearest instead of truncating: 0 to 255 at t = 0.5 is 127.5 and gives 128.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(lerp(static_cast<float>(a), static_cast<float>(b), t)));
}
}  // namespace

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Needs the `from_` just captured by the parent. It is worked out again at each start, so
    // running the action twice moves the node by twice the delta.
    to_ = from_ + delta_;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    fromX_ = target->getScaleX();
    fromY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    toX_ = fromX_ * byX_;
    toY_ = fromY_ * byY_;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = std::fmod(target->getRotation(), 360.0f);
    // Folds the difference into -180..180. From 350 to 10 the difference is -340, which becomes
    // 20, so the node turns 20 degrees forward instead of 340 back.
    float diff = std::fmod(to_ - from_, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    delta_ = diff;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(from_ + delta_ * t);
}

void RotateBy::startWithTarget(Node* target) {
    RotateTo::startWithTarget(target);
    // Turns by its own amount from where the node stands, not the short way to an angle.
    from_ = target->getRotation();
    // Replaces the folded difference, so 720 really makes two full turns.
    delta_ = by_;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_)
        target_->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    // Restores visibility even when stopped in a hidden phase, and does so before the base class
    // stop, while `target_` is still at hand.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    // With zero blinks the slice would be infinite and the node would stay hidden until the end.
    if (!target_ || times_ == 0) return;
    if (t >= 1.0f) {
        target_->setVisible(originalVisible_);
        return;
    }
    float slice = 1.0f / static_cast<float>(times_);
    float m = std::fmod(t, slice);
    // Each slice starts hidden and ends visible. With 2 blinks a slice is 0.5: t = 0.1 is hidden,
    // t = 0.3 is visible, t = 0.6 is hidden again.
    target_->setVisible(m > slice / 2);
}

}  // namespace eng
