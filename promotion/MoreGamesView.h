#pragma once
// The more-games button: a frame whose window shows the seven game pictures in
// turn (one counter for every such button of the run) with a glint running
// round it; a tap opens the more-games panel. On the title it slides in after
// a second and brings the animated more button with it; on the button bar it
// pulses on its own timeline.

#include "app/BaseView.h"

class MoreGamesView : public BaseView {
public:
    // The title's button.
    static eng::RefPtr<eng::Node> create();

    void onRun() override;
    // The picture cycle and the glint on "moregames".
    void addAction();
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    eng::Node* getButton() const;
    // The number of the game picture shown now, 1..7, shared by every button.
    static int getPictureNumber();

    static constexpr double kPictureSeconds = 0.75;
    static constexpr int kPictures = 7;

private:
    void bringInTheAppIcons();
};

// The bar's button: the same, from its own looping layout, at 0.4 of its size.
class MoreGamesBtnView : public MoreGamesView {
public:
    static eng::RefPtr<eng::Node> create();
    void onRun() override;
};
