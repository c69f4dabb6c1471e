#pragma once
// The popup a workshop shows when its piece is finished: accept it ("queding",
// on to the photo and packaging) or make it again ("chongwan", the same
// workshop from its first step). It lies in the root scene above every layer
// and removes itself once a button is used.

#include "app/BaseView.h"

class QueDingView : public SUIView {
public:
    // Makes a popup and adds it to the running root scene after all layers.
    static QueDingView* addToRootScene();

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    const char* typeName() const override { return "QueDingView"; }

    // What the two buttons do once tapped.
    void onQueDing();
    void onChongWan();
};
