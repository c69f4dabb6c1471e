#pragma once
// The necklace workshop: pick a raw stone and drop it between the clamps, the
// clamps close, the hammer knocks the crust off, pick a cut and rub the laser
// over the stone until the gem shows, pick a chain, set the gem on its
// pendant slot, decorate the chain from the list, confirm. The choices are
// kept as "stone", "shape" and "chain".

#include <cstdint>
#include <span>
#include <string>

#include "workshops/StepTable.h"

// Fixed numbers: the pickers pass 2, 6 and 8, the list passes 10.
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

class XiangLianView : public TableWorkshop<XiangLianView> {
public:
    const char* typeName() const override { return "XiangLianView"; }
    void onRun() override;
    // Keeps the finished necklace for packaging (the scene manager calls it on the way there).
    void onSaveXiangLian();

    // The cut gem's picture for a stone and a shape.
    static std::string gemPicture(int stone, int shape);

    static constexpr double kFirstStepDelay = 1.5;
    // Opacity the laser takes off the stone per move event over it: 128 events cut it.
    static constexpr uint8_t kCutPerMove = 2;
    // The clamps close on the stone at these x positions.
    static constexpr float kLeftJawX = 351, kRightJawX = 676;

private:
    friend class TableWorkshop<XiangLianView>;
    static std::span<const Row> steps();

    void setUpScene();
    void openStonePicker();
    void closeClamps();
    void bringHammer();
    void hammerWorks(eng::Vec2 point);
    void playHammering();
    void hammerBlow(eng::Node* blows);
    void openShapePicker();
    void bringLaser();
    void laserPicked();
    void laserWorks(eng::Vec2 point);
    void laserReleased();
    void changeToChains();
    void bringGem();
    void gemWorks(eng::Vec2 point);
    void gemReleased();
    void openDecorations();
    void finish();

    eng::Node* chosenChain() const;

    // The sparks riding on the laser's picture, shown only while it cuts.
    eng::WeakRef<eng::Node> laserSparks_;
};
