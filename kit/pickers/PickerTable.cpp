#include "app/ReaderManager.h"
#include "kit/ToolView.h"
#include "kit/pickers/PickerRow.h"

namespace {

using P = PickerPreview;

// Steps named after the workshop step that follows each picker.
constexpr int XIANGLIAN_CLAMP = 2, XIANGLIAN_CUT = 6, XIANGLIAN_SET_GEM = 8;
constexpr int JIEZHI_CUT = 6, JIEZHI_SET_GEM = 8;
constexpr int ERHUAN_MOULDS_IN = 5, ERHUAN_PICK_PIECE1 = 10, ERHUAN_PICK_PIECE2 = 11, ERHUAN_DRY = 12,
              ERHUAN_SET_STONE1 = 14;
constexpr int SHOUZHUO_MOULD_IN = 14;
constexpr int XIONGZHEN_SHOW_BASE = 2, XIONGZHEN_FILL_SLOT = 4;

// In the order of PickerKind.
// clang-format off
const PickerRow kRows[] = {
    {"XiangLianYuanShiView", "ygt_csb/1_yuanshi.csb", ALIGN_RIGHT_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT, "yuanshi",
     "stone", 1, {P::PlaceStone, "yuanshi/yuanshi", "", "ygt_1/sy/ygt_shi", "yuanshi/yuanshi_yingzi"},
     XIANGLIAN_CLAMP, {}},
    {"XiangLianXingZhuangView", "ygt_csb/1_xingzhuang.csb", ALIGN_RIGHT_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT,
     "xianglian_xingzhuang", "shape", 1, {}, XIANGLIAN_CUT, {}},
    {"XiangLianLianTiaoView", "ygt_csb/1_liantiao.csb", ALIGN_CENTER_BOTTOM, COME_FROM_BOTTOM, EXIT_TO_BOTTOM,
     "xianglian_liantiao", "chain", 1, {P::ShowByTag, "xianglian/xianglian"}, XIANGLIAN_SET_GEM, {}},
    {"JieZhiXingZhuangView", "ygt_csb/4_xingzhuang.csb", ALIGN_RIGHT_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT,
     "jiezhi_xingzhuang", "shape", 1, {}, JIEZHI_CUT, {}},
    {"JieZhiDiZuoView", "ygt_csb/4_dizuo.csb", ALIGN_CENTER_BOTTOM, COME_FROM_BOTTOM, EXIT_TO_BOTTOM, "jiezhi_dizuo",
     "base", 1, {P::ShowByTag, "jiezhi/jiezhi"}, JIEZHI_SET_GEM, {}},
    {"ErHuanMoJuView", "ygt_csb/2_moju.csb", ALIGN_RIGHT_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT, "erhuan_moju", "mould",
     4, {}, ERHUAN_MOULDS_IN, {}},
    // One panel serves both moulds: opened for the first piece it fills piece1.
    {"ErHuanWuJianView", "ygt_csb/2_wujian.csb", ALIGN_RIGHT_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT, "erhuan_wujian",
     "piece2", 1, {}, ERHUAN_DRY, {ERHUAN_PICK_PIECE1, "piece1", ERHUAN_PICK_PIECE2}},
    {"ErHuanLianTiaoView", "ygt_csb/2_liantiao.csb", ALIGN_CENTER_BOTTOM, COME_FROM_BOTTOM, EXIT_TO_BOTTOM,
     "erhuan_liantiao", "chain", 1, {P::ChildPicture, "erhuan", "liantiao", "ygt_2/zhuangshi/ygt_lian"},
     ERHUAN_SET_STONE1, {}},
    {"ShouZhuoMoJuView", "ygt_csb/3_moju.csb", ALIGN_RIGHT_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT, "shouzhuo_moju",
     "mould", 1, {}, SHOUZHUO_MOULD_IN, {}},
    {"XiongZhenDiZuoView", "ygt_csb/5_dizuo.csb", ALIGN_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT, "xiongzhen_dizuo",
     "base", 1, {P::ShowByTag, "dizuo"}, XIONGZHEN_SHOW_BASE, {}},
    {"XiongZhenYanSeView", "ygt_csb/5_yanse.csb", ALIGN_CENTER_BOTTOM, COME_FROM_BOTTOM, EXIT_TO_BOTTOM,
     "xiongzhen_yanse", "colour", 1, {P::BlinkAreas, "dizuo", "yanse"}, XIONGZHEN_FILL_SLOT, {}},
};
// clang-format on

static_assert(sizeof(kRows) / sizeof(kRows[0]) == static_cast<size_t>(PickerKind::XiongZhenYanSe) + 1,
              "one row per picker kind");

}  // namespace

const PickerRow& pickerRow(PickerKind kind) { return kRows[static_cast<size_t>(kind)]; }
