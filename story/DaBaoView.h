#pragma once
// Packaging: the finished piece rides in an open box group on a conveyor belt
// past three machines. Each stops the box under it, waits for the player to
// tap one of its options, and presses that choice onto the box: the box
// itself, its pattern, its bow. The three tags are kept for delivery; when the
// box has left, the stage ends and the bar's "next" leads to delivery.

#include "app/BaseView.h"
#include "app/StepMachine.h"

enum DABAO_STEP : int {
    DABAO_BOX_IN = 1,
    DABAO_PICK_BOX = 2,
    DABAO_PRINT_BOX = 3,
    DABAO_TO_MACHINE2 = 4,
    DABAO_PICK_PATTERN = 5,
    DABAO_PRINT_PATTERN = 6,
    DABAO_TO_MACHINE3 = 7,
    DABAO_PICK_BOW = 8,
    DABAO_PRINT_BOW = 9,
    DABAO_BOX_OUT = 10,
    DABAO_DONE = 11,
};

class DaBaoView : public BaseView {
public:
    // Seconds: from entry to the first ride, one ride, a machine's press.
    static constexpr double kStartDelay = 1.5;
    static constexpr double kRideSeconds = 2;
    static constexpr double kPressSeconds = 5;
    // Where the box group enters from, in the layout's design units.
    static constexpr float kEntryX = -500;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    const char* typeName() const override { return "DaBaoView"; }

    // Stores the step and runs its entry; values outside 1..11 only store.
    void changeStep(int value);
    int getStep() const { return machine_.getStep(); }

    // The finished piece in the box, over the placeholder of the order's kind.
    void addWuPin();
    // Box, pattern and bow from the stored choices, shown.
    void addHeZi();
    void addHuaWen();
    void addHuDieJie();

private:
    void rideTo(float x);
    void guideMachine(const char* machine);
    void pressMachine(const char* machine, void (DaBaoView::*dress)());
    void finish();
    eng::Node* boxPart(const char* name) const;

    StepMachine machine_;
};
