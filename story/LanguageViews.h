#pragma once
// The title screen's language bubble and the language popup it opens.

#include "app/BaseView.h"

// Shows the current language's picture; a tap opens the popup.
class LanguagePaoPaoView : public BaseView {
public:
    void onRun() override;
    void addAction();
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
};

// One button per language (tag = language number, 0 = the device's); choosing rebuilds the title.
class LanguageView : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
};
