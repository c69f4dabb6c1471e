#pragma once
// The short story between the title and the shop hall: the owner walks in and
// says two lines (a tap anywhere moves on), then the start button she holds
// opens the shop.

#include "app/BaseView.h"

class JuQingView : public BaseView {
public:
    void onRun() override;
    void addDuiHua1();
    void addDuiHua2();
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    void onKaiShi(eng::Node* kaishi);
};
