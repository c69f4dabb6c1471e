/*
 * Describes the ring workshop as data: a table ties each step number to a step object, and the
 * step objects name the number to go to next. Two picture records are shared by the table and the
 * static path builders, so both work from the same file prefixes. Scene set-up is handed to the
 * shared cutting bench.
 */
#include "workshops/jiezhi/JieZhiView.h"

#include "kit/lists/Lists.h"
#include "kit/pickers/Pickers.h"
#include "workshops/JewelleryKinds.h"
#include "workshops/steps/ChangeSet.h"
#include "workshops/steps/CuttingStation.h"
#include "workshops/steps/DragOnto.h"
#include "workshops/steps/Finish.h"
#include "workshops/steps/Panels.h"
#include "workshops/steps/SetGem.h"

namespace {
const ChoicePicture kDiamond = {"ygt_4/zuanshi/ygt_zuanshi", {"shape"}};
// The choices fill the path in this order, base before shape, which is also the order
// setDiamondPicture() writes them in.
const ChoicePicture kSetDiamond = {"ygt_4/zuanshi/ygt_zuan", {"base", "shape"}};
}  // namespace

const JewelleryKind& JieZhiView::kind() const { return *jewelleryKind(4); }

// Built on the first call and then shared by every view of this class, so an entry must not hold
// anything that belongs to one view.
const StepTable& JieZhiView::steps() const {
    static const StepTable table{
        // No stone picker: the raw stone waits on the tool place and keeps its picture between the jaws.
        {JIEZHI_PLACE_STONE, DragOnto{.tool = {"tool/yuanshi", "tool/yuanshi/yuanshi", "", {-0.3f, 0.3f}},
                                      .target = "yuanshi/yuanshi",
                                      .fill = true,
                                      .sparkle = Burst::Small,
                                      .settle = Settle::Flatten,
                                      .show = "yuanshi/yuanshi_yingzi",
                                      .next = JIEZHI_CLAMP}},
        {JIEZHI_CLAMP, CloseClamps{.next = JIEZHI_HAMMER}},
        {JIEZHI_HAMMER, hammerOnStone(JIEZHI_HAMMERING)},
        {JIEZHI_HAMMERING, Hammering{.next = JIEZHI_PICK_SHAPE}},
        {JIEZHI_PICK_SHAPE, OpenPicker<JieZhiXingZhuangView>{.next = JIEZHI_CUT}},
        {JIEZHI_CUT, laserCut(kDiamond, JIEZHI_PICK_BASE)},
        {JIEZHI_PICK_BASE, ChangeSet{.gaugeAway = "jindu",
                                     .hide = {"yuanshi"},
                                     .show = {"jiezhi"},
                                     .panel = openPanel<JieZhiDiZuoView>,
                                     .next = JIEZHI_SET_GEM}},
        {JIEZHI_SET_GEM, SetGem{.holders = "jiezhi/jiezhi",
                                .choice = "base",
                                .slotPicture = kSetDiamond,
                                .toolPicture = kDiamond,
                                .next = JIEZHI_DECORATE}},
        {JIEZHI_DECORATE, OpenList<ListKind::JieZhi>{.rings = 0.3f, .next = JIEZHI_DONE}},
        {JIEZHI_DONE, Finish{.piece = "jiezhi"}},
    };
    return table;
}

// Shape 3 gives ygt_4/zuanshi/ygt_zuanshi3.png.
std::string JieZhiView::diamondPicture(int shape) { return kDiamond.prefix + std::to_string(shape) + ".png"; }

// Base 2 with shape 5 gives ygt_4/zuanshi/ygt_zuan2_5.png; swapping the arguments names another
// picture without any error.
std::string JieZhiView::setDiamondPicture(int base, int shape) {
    return kSetDiamond.prefix + std::to_string(base) + "_" + std::to_string(shape) + ".png";
}

// The ring body inside each base is no slot: it stays as drawn.
void JieZhiView::setUpScene() { setUpCuttingBench(*this, "jiezhi", "jiezhi/jiezhi", "jiezhi"); }
