#pragma once
// The recommendation panel delivery opens: a board of hot apps picked at random
// (each at most once), a button to the more-games panel and a close button.
// While it is open the guide hand and the banner stay hidden.

#include <vector>

#include "app/BaseView.h"
#include "promotion/AppManager.h"

class CaiNiXiHuanView : public BaseView {
public:
    // A new panel for delivery's hook.
    static eng::RefPtr<eng::Node> make();

    void onEnter() override;
    void onExit() override;
    void onRun() override;
    // Waits for the hot list (polled every 0.1 s), then fills.
    void getHttp();
    // Fills the next slot, if the board and the list have one left.
    void addIcon();
    void addIcon(eng::Node* slot, const APP_TYPE& app);
    // A candidate taken at random and removed; -1 when none is left.
    int getSuiJiShu();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    static constexpr int kPollTag = 1202;

private:
    void startFilling();
    eng::Node* slots() const;

    bool touchEnabled_ = true;
    std::vector<int> candidates_;
    int filled_ = 0;
    int currentPick_ = -1;
    eng::Node* spinner_ = nullptr;
};
