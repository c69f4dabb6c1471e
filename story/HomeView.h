#pragma once
// The title screen: the shop front with its owner, the game's title, the start
// button and the small service buttons. Start plays a short flourish and opens
// the story.

#include "app/BaseView.h"

class HomeView : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onStart();

private:
    void addServiceButtons();
    void keepOwnerClearOf(eng::Node* column);
};
