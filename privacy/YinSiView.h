#pragma once
#include "app/BaseView.h"

// The consent dialog of the first launch: agree, disagree, or read the policy.
class YinSiView : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    bool isReady() const { return ready_; }

private:
    void onAgree();
    bool ready_ = false;
    // "agree" answers once: taps during the closing animation are claimed and ignored.
    bool agreed_ = false;
};
