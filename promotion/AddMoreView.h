#pragma once
// The animated more button: three app icons (one new, two hot) that come out
// of the title's more-games button once it has slid in, each shown once its
// icon has arrived, then wobbling in turn. A tap near one opens its store page.

#include <vector>

#include "app/BaseView.h"
#include "promotion/AppManager.h"

class AddMoreView : public BaseView {
public:
    static eng::RefPtr<eng::Node> create();

    void onRun() override;
    // Waits (every 0.1 s) for the new and the hot list, then starts filling.
    void getHttp();
    void addIcon();
    // Fills slot `index` (0 new, 1 and 2 hot) once the icon of entry `pick` is there.
    void addIcon(int index, int pick);
    int getSuiJiShu();
    // Visible, not transparent, on screen, and the point within half the diameter of its position.
    bool getIsClickNodeCircle(eng::Node* node, eng::Vec2 point, float diameter) const;
    void play_anim();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    std::vector<eng::Node*> getSlots() const;
    // The text under slot `index`.
    eng::Node* getNameOf(int index) const;
    bool isPlayed() const { return played_; }
    size_t getCandidateCount() const { return candidates_.size(); }

    static constexpr const char* kLayout = "apps/add_more_anim_node.csb";
    static constexpr int kPollTag = 1203;
    static constexpr float kTouchDiameter = 150;

private:
    void startFilling();
    void startWobbling();

    bool touchEnabled_ = true;
    std::vector<int> candidates_;
    int filled_ = 0;
    int currentPick_ = -1;
    bool played_ = false;
};
