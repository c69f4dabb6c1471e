#pragma once
// The rating prompt: a popup on the interface layer asking the player to rate
// the game. Confirm opens the store's rating page through the host and never
// asks again; cancel and the cross only close it.

#include "app/BaseView.h"

class PingFenView : public SUIView {
public:
    // Adds a prompt to UiLayer as a popup.
    static void open();

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
};
