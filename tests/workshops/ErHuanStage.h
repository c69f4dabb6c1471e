#pragma once
// The earrings workshop under test, on the game's own built layouts and
// pictures, with a way to play it up to any step with chosen options.

#include "workshops/WorkshopStage.h"
#include "workshops/erhuan/ErHuanView.h"

class ErHuanStage : public BuiltWorkshopStage {
protected:
    // A fresh earrings workshop in the main layer, as the scene manager makes it.
    ErHuanView* open();
    // Plays from the start up to the first moment of `step` with the choices below.
    void playTo(int step);
    // Both moulds dried through, released at the end.
    void dryBoth();

    int mould = 2, piece1 = 3, piece2 = 5, chain = 4;
    ErHuanView* view = nullptr;

    static constexpr eng::Vec2 kAmber{-0.3f, 0.3f}, kMatch{-0.7f, 0.3f}, kDryer{-0.3f, 0},
        kStone{-0.3f, 0.3f};
};
