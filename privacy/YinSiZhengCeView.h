#pragma once
// The title's privacy-policy button: one picture per language, the current
// language's shown; a tap opens the policy window.

#include "app/BaseView.h"

class YinSiZhengCeView : public BaseView {
public:
    static eng::RefPtr<eng::Node> create();

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
};
