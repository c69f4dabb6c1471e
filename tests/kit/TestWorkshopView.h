#pragma once
// A two-step workshop for trying the kit's drags end to end, on the same step
// table as the real workshops: knock the stone with the hammer
// ("tool"/"chuizi" onto "yuanshi"), then sand its dust off ("tool"/"shazhi"
// rubbed over "yuanshi"/"hui"). Layout: test_workshop.csb.

#include "workshops/WorkshopView.h"

class TestWorkshopView : public WorkshopView {
public:
    enum Step { KNOCK = 1, SAND = 2, DONE = 3 };

    const char* typeName() const override { return "TestWorkshopView"; }
    void onRun() override;

    // Sanding moves whose working point was over the dust, and those that missed it.
    int sandingHits = 0, sandingMisses = 0;
    // The working point of the last move that had a visible picture.
    eng::Vec2 lastWorkingPoint;

protected:
    const JewelleryKind& kind() const override;
    const StepTable& steps() const override;
    void onToolWorks(eng::Vec2 point) override;
};
