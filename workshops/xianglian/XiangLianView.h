#pragma once
// The necklace workshop: pick a raw stone and drop it between the clamps, the
// clamps close, the hammer knocks the crust off, pick a cut and rub the laser
// over the stone until the gem shows, pick a chain, set the gem on its
// pendant slot, decorate the chain from the list, confirm. The choices are
// kept as "stone", "shape" and "chain".

#include <cstdint>
#include <string>

#include "workshops/WorkshopView.h"
#include "workshops/steps/CuttingStation.h"

// Fixed numbers: the pickers and the list move the machine on to 2, 6, 8 and 10.
enum XIANGLIAN_STEP : int {
    XIANGLIAN_PICK_STONE = 1,
    XIANGLIAN_CLAMP = 2,
    XIANGLIAN_HAMMER = 3,
    XIANGLIAN_HAMMERING = 4,
    XIANGLIAN_PICK_SHAPE = 5,
    XIANGLIAN_CUT = 6,
    XIANGLIAN_PICK_CHAIN = 7,
    XIANGLIAN_SET_GEM = 8,
    XIANGLIAN_DECORATE = 9,
    XIANGLIAN_DONE = 10,
};

class XiangLianView : public WorkshopView {
public:
    const char* typeName() const override { return "XiangLianView"; }
    // Keeps the finished necklace for packaging (the scene manager calls it on the way there).
    void onSaveXiangLian() { savePiece(); }

    // The cut gem's picture for a stone and a shape.
    static std::string gemPicture(int stone, int shape);

    static constexpr uint8_t kCutPerMove = station::kCutPerMove;
    static constexpr float kLeftJawX = station::kLeftJawX, kRightJawX = station::kRightJawX;

protected:
    const JewelleryKind& kind() const override;
    const StepTable& steps() const override;
    void setUpScene() override;
};
