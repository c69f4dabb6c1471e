#pragma once
// The screenshot card: a snapshot of the scene in a frame with a camera flash,
// and buttons to save it to the photo collection or send it by e-mail (both
// done by the host). Opened from the bar with a close button, and by the photo
// moment without one. It hears touches before everything else.

#include "app/BaseView.h"

class PrintScreenView : public BaseView {
public:
    void onRun() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    virtual void onCloseVisible(bool visible);
    const char* typeName() const override { return "PrintScreenView"; }

private:
    eng::Node* part(const char* name) const;
    void placePicture();
    void keepButtonsRound();
    void close();
};
