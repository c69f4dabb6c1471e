#pragma once
// Customer service: the title's button and the panel it opens, which shows
// how to reach us. Nothing is sent anywhere; the panel only closes.

#include "app/BaseView.h"

class KeFuBtnView : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
};

class KeFuView : public SUIView {
public:
    void onRun() override;
    // Takes every touch, so nothing behind the panel reacts.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
};
