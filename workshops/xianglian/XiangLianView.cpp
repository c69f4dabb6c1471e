/*
 * Describes the necklace workshop as a table of steps and leaves their running to the shared step
 * kinds. Entries name the step that follows them, so the order of play lies in those values rather
 * than in the order of the rows. The player's choices come back as numbers in picture names and as
 * the tag of the holder to show.
 */
#include "workshops/xianglian/XiangLianView.h"

#include "kit/lists/Lists.h"
#include "kit/pickers/Pickers.h"
#include "workshops/JewelleryKinds.h"
#include "workshops/steps/ChangeSet.h"
#include "workshops/steps/Finish.h"
#include "workshops/steps/Panels.h"
#include "workshops/steps/SetGem.h"

using namespace eng;

namespace {
// Used for the cut, the slot and the carried gem, so the three agree.
const ChoicePicture kGem = {"ygt_1/sy/ygt_baoshi", {"stone", "shape"}};
}  // namespace

const JewelleryKind& XiangLianView::kind() const { return *jewelleryKind(1); }

const StepTable& XiangLianView::steps() const {
    // Built on the first call and shared by every view of this class, so a row must hold nothing
    // that belongs to one view.
    static const StepTable table{
        {XIANGLIAN_PICK_STONE, OpenPicker<XiangLianYuanShiView>{.next = XIANGLIAN_CLAMP}},
        {XIANGLIAN_CLAMP, CloseClamps{.next = XIANGLIAN_HAMMER}},
        {XIANGLIAN_HAMMER, hammerOnStone(XIANGLIAN_HAMMERING)},
        {XIANGLIAN_HAMMERING, Hammering{.next = XIANGLIAN_PICK_SHAPE}},
        {XIANGLIAN_PICK_SHAPE, OpenPicker<XiangLianXingZhuangView>{.next = XIANGLIAN_CUT}},
        {XIANGLIAN_CUT, laserCut(kGem, XIANGLIAN_PICK_CHAIN)},
        {XIANGLIAN_PICK_CHAIN, ChangeSet{.gaugeAway = "jindu",
                                         .hide = {"yuanshi"},
                                         .show = {"xianglian"},
                                         .panel = openPanel<XiangLianLianTiaoView>,
                                         .next = XIANGLIAN_SET_GEM}},
        {XIANGLIAN_SET_GEM, SetGem{.holders = "xianglian/xianglian",
                                   .choice = "chain",
                                   .slotPicture = kGem,
                                   .toolPicture = kGem,
                                   .holderParticle = "ygt_1/xianglian.plist",
                                   .next = XIANGLIAN_DECORATE}},
        {XIANGLIAN_DECORATE, OpenList<ListKind::XiangLian>{.rings = 0.3f, .next = XIANGLIAN_DONE}},
        {XIANGLIAN_DONE, Finish{.piece = "xianglian"}},
    };
    return table;
}

std::string XiangLianView::gemPicture(int stone, int shape) {
    // Has to follow kGem in prefix and in the order stone, shape: stone 2 and shape 3 give
    // "ygt_1/sy/ygt_baoshi2_3.png".
    return "ygt_1/sy/ygt_baoshi" + std::to_string(stone) + "_" + std::to_string(shape) + ".png";
}

void XiangLianView::setUpScene() { setUpCuttingBench(*this, "xianglian", "xianglian/xianglian"); }
