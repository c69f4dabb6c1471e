#pragma once
// The exit dialog the back key opens over everything: leave the game, stay, or
// look at the more-games panel, with up to three apps of the exit list picked
// at random on the same board, each shown once its icon has arrived.

#include <vector>

#include "app/BaseView.h"
#include "promotion/AppManager.h"

class TuiChuView : public SUIView {
public:
    static eng::RefPtr<eng::Node> create();

    void onEnter() override;
    void onExit() override;
    void onRun() override;

    // Waits (every 0.1 s) for the exit list, then starts filling.
    void getHttp();
    // Fills the next slot with a random app not shown yet.
    void addIcon();
    // Fills the slot once the icon of the exit-list entry `pick` is there.
    void addIcon(eng::Node* slot, int pick);
    // A random candidate index, each at most once; -1 when none is left.
    int getSuiJiShu();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    std::vector<eng::Node*> getSlots() const;
    bool isTouchEnabled() const { return touchEnabled_; }

    static constexpr const char* kLayout = "apps/tuichu_heng.csb";
    static constexpr int kPollTag = 1201;
    static constexpr int kSlideTag = 1211;
    static constexpr int kTouchPriority = -10;

private:
    void startFilling();
    void close();
    eng::Node* loadingNode() const;

    bool touchEnabled_ = true;
    std::vector<int> candidates_;
    int filled_ = 0;
    int currentPick_ = -1;
};
