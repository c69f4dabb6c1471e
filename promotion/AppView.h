#pragma once
// The more-games panel: full screen, scrolling, a section of new apps (filled
// from the new list in list order) over a grid of hot apps four to a row, some
// of them badged "new". It slides in from the left and, closed, back out.
// Added to the running scene by the more-games buttons, the exit dialog and
// the recommendation panel.

#include <array>

#include "app/BaseView.h"
#include "engine/widgets/ScrollView.h"
#include "promotion/AppManager.h"

class AppView : public SUIView {
public:
    static eng::RefPtr<AppView> create();

    void onEnter() override;
    void onExit() override;
    void onRun() override;

    // Lays the grid out once the hot list is there and starts the new section
    // once both lists are; polled every 0.1 s until then.
    void getHttp();
    void addXin();
    void addGengDuoCeng(int row);
    void addGengDuoIcon();
    void addIcon(eng::Node* slot, const APP_TYPE& app, bool animate);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    eng::ScrollView* getScrollView() const { return scroll_; }
    int getRows() const { return rows_; }
    bool isTallerThanScreen() const { return taller_; }

    static constexpr int kPollTag = 1200;
    // Slot positions of the new section that carry the badge, one pattern per random pick.
    static constexpr std::array<std::array<int, 4>, 6> kBadgePatterns{{
        {1, 4, 6, 11}, {2, 5, 8, 12}, {3, 6, 8, 11}, {1, 3, 5, 10}, {2, 4, 10, 12}, {3, 5, 7, 10}}};

private:
    void loadLayouts();
    void startFilling();
    void layOutGrid();
    // The slot's icon may arrive later: asked for again every 0.01 s.
    void retrySlot(eng::Node* slot);
    void showIcon(eng::Node* slot, const APP_TYPE& app, bool animate);
    bool slotHasBadge() const;
    void continueFilling();
    eng::Node* gridRow(int row) const;
    const APP_TYPE* tappedApp(eng::Vec2 point);
    void close(eng::Node* button);

    eng::Node* content_ = nullptr;  // the scrolled layout
    eng::Node* newSlots_ = nullptr;  // "gundong" > "xin"
    eng::Node* grid_ = nullptr;      // "gundong" > "gengduo"
    eng::Node* spinner_ = nullptr;
    eng::ScrollView* scroll_ = nullptr;
    eng::Node* closeLayer_ = nullptr;

    bool layoutPending_ = true;
    int newFilled_ = 0;
    int rowFilled_ = 0;
    int rows_ = 0;
    int currentRow_ = 0;
    bool newDone_ = false;
    bool touchEnabled_ = true;
    bool taller_ = false;
    eng::Vec2 touchStart_, touchCurrent_;
};
