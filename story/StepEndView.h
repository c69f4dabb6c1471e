#pragma once
// The end-of-stage celebration: a fanfare and three bursts of particles rising
// from the bottom of the screen. It takes no touches; the bursts live in the
// effect layer, so they outlast the view that started them.

#include "app/BaseView.h"

class StepEndView : public BaseView {
public:
    void onRun() override;
    const char* typeName() const override { return "StepEndView"; }
};
