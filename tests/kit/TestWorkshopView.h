#pragma once
// A two-step workshop for trying the kit's drags end to end: knock the stone
// with the hammer ("tool"/"chuizi" onto "yuanshi"), then sand its dust off
// ("tool"/"shazhi" rubbed over "yuanshi"/"hui"). Layout: test_workshop.csb.

#include "kit/DropView.h"

class TestWorkshopView : public DropView {
public:
    enum Step { KNOCK = 1, SAND = 2, DONE = 3 };

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void changeStep(int step);

    int getStep() const { return step_; }
    // Sanding moves whose working point was over the dust, and those that missed it.
    int sandingHits = 0, sandingMisses = 0;
    // The working point of the last move that had a visible picture.
    eng::Vec2 lastWorkingPoint;

private:
    eng::Node* part(const char* path) const;
    int step_ = 0;
};
