#pragma once
// The title's rate button: always there, it opens the store's rating page
// through the host (behind the grown-ups' gate).

#include "app/BaseView.h"

class RateUsView : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
};
