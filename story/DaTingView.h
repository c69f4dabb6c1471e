#pragma once
// The shop hall, where every order begins: the next customer walks in, a
// thought bubble shows which kind of jewellery she wants, she asks for it, the
// owner answers, and the answer opens that kind's workshop. A tap anywhere
// answers the bubble that is ready; a player who waits is shown the tap on it.

#include "app/BaseView.h"
#include "kit/IdleHint.h"

class DaTingView : public BaseView {
public:
    void onRun() override;
    void addGuKe();
    void addDuiHua_GuanKa();
    void addDuiHua_GuKe();
    void addDuiHua_DianZhang();
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onExit() override;

private:
    // The bubble a tap answers now, or null.
    eng::Node* readyBubble() const;

    IdleHint hint_;
};
