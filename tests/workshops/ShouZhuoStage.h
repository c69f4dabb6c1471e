#pragma once
// The bracelet workshop under test, on the built resources (its layouts, the
// pours and the mould picker as the game ships them), with a finger that plays
// it step by step.

#include <string>

#include "workshops/WorkshopStage.h"
#include "workshops/shouzhuo/ShouZhuoView.h"

class ShouZhuoStage : public BuiltWorkshopStage {
protected:
    // A fresh bracelet workshop in the main layer, as the scene manager makes it.
    ShouZhuoView* open();
    // Plays from the start up to the first moment of `step` (tools brought in), with `mould` chosen.
    void playTo(int step);

    // The cast in the chosen mould.
    eng::Node* cast() const;
    // The water drops on the stand.
    eng::Node* drops() const { return at("tai/shui"); }
    float bar() const;

    int mould = 3;
    ShouZhuoView* view = nullptr;

    static constexpr eng::Vec2 kCarry{-0.3f, 0.3f}, kDryer{-0.3f, 0};
};
