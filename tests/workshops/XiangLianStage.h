#pragma once
// The necklace workshop under test: the small fixture layouts of
// tests/data/workshops (the work area, the hammer animation, the three
// pickers and the list) and a plain picture under every name the workshop
// asks for.

#include <string>

#include "workshops/WorkshopStage.h"
#include "workshops/xianglian/XiangLianView.h"

class XiangLianStage : public WorkshopStage {
protected:
    void SetUp() override;

    // A fresh necklace workshop in the main layer, as the scene manager makes it.
    XiangLianView* open();
    // Plays from the start up to the first moment of `step` with the choices below.
    void playTo(int step);
    // Steps 2, 6 and 8 are normally entered from the pickers; this gives the
    // workshop the choices and the stone a picker would have left.
    void chooseAndEnter(int step);

    int stone = 2, shape = 3, chain = 1;
    XiangLianView* view = nullptr;

    static constexpr eng::Vec2 kHammer{-0.67f, 0.2f}, kLaser{-0.75f, -0.1f}, kGem{-0.3f, 0.3f}, kStone{-0.3f, 0.3f};
};
