#pragma once
// The popup a workshop shows when its piece is finished: accept it ("queding",
// on to the photo and packaging) or make it again ("chongwan", the same
// workshop from its first step). It lies in the root scene above every layer
// and removes itself once a button is used. It shows the piece off: a bright
// picture of it in front of the rays, fitted between the ribbon, which says
// "well done" in the player's language, and the buttons; once the popup has
// grown the piece itself stays out of sight under it, so it is not seen twice.
// A player who waits is shown the tap on "queding", over the popup.

#include "app/BaseView.h"
#include "kit/IdleHint.h"

class QueDingView : public SUIView {
public:
    // Makes a popup and adds it to the running root scene after all layers,
    // showing `piece` (none: the popup shows only its own parts).
    static QueDingView* addToRootScene(eng::Node* piece = nullptr);

    // Where the piece is shown, in the layout's design units: between the ribbon and the buttons.
    static constexpr float kShowX = 512, kShowY = 342, kShowWidth = 640, kShowHeight = 270;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    const char* typeName() const override { return "QueDingView"; }

    // What the two buttons do once tapped.
    void onQueDing();
    void onChongWan();
    void onExit() override;

private:
    void showPiece(eng::Node* piece);

    eng::WeakRef<eng::Node> piece_;
    IdleHint hint_;
};
