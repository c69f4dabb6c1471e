#pragma once
// The ring workshop: drag the raw stone from the tool place between the
// clamps, the clamps close, the hammer knocks the crust off, pick a cut and
// rub the laser over the stone until the diamond shows, pick a ring base, set
// the diamond on its setting, decorate the band from the list, confirm. The
// choices are kept as "shape" and "base".

#include <string>

#include "workshops/WorkshopView.h"

// Fixed numbers: the pickers and the list move the machine on to 6, 8 and 10.
enum JIEZHI_STEP : int {
    JIEZHI_PLACE_STONE = 1,
    JIEZHI_CLAMP = 2,
    JIEZHI_HAMMER = 3,
    JIEZHI_HAMMERING = 4,
    JIEZHI_PICK_SHAPE = 5,
    JIEZHI_CUT = 6,
    JIEZHI_PICK_BASE = 7,
    JIEZHI_SET_GEM = 8,
    JIEZHI_DECORATE = 9,
    JIEZHI_DONE = 10,
};

class JieZhiView : public WorkshopView {
public:
    const char* typeName() const override { return "JieZhiView"; }
    // Keeps the finished ring for packaging (the scene manager calls it on the way there).
    void onSaveJieZhi() { savePiece(); }

    // The cut diamond's picture, and the diamond as a base holds it.
    static std::string diamondPicture(int shape);
    static std::string setDiamondPicture(int base, int shape);

protected:
    const JewelleryKind& kind() const override;
    const StepTable& steps() const override;
    void setUpScene() override;
};
