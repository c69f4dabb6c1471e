#include "engine/actions/Instant.h"

#include "engine/scene/Node.h"

namespace eng {

double ActionInstant::step(double dt) {
    if (done_) return dt;
    done_ = true;
    execute();
    return dt;
}

RefPtr<CallFunc> CallFunc::create(std::function<void()> fn) { return makeRef<CallFunc>(std::move(fn)); }

void CallFunc::execute() {
    if (fn_) {
        // The call may stop this action (and so drop the last other reference to it).
        RefPtr<CallFunc> self(this);
        auto fn = fn_;
        fn();
    }
}

void Show::execute() {
    if (target_) target_->setVisible(true);
}

void Hide::execute() {
    if (target_) target_->setVisible(false);
}

void RemoveSelf::execute() {
    if (target_) target_->removeFromParentAndCleanup(true);
}

}  // namespace eng
