/*
 * Keeps the option pickers' settings in one constant array and hands them out by kind. A kind's
 * number is the index of its row, so the rows must stand in the order of PickerKind; the
 * static_assert checks how many there are, not which stands where. A new kind therefore needs its
 * row at the same position as its enumerator. A preview written as {} keeps the plan's defaults,
 * so its kind is None, and fields left off the end of a plan stay empty strings.
 */
#include "app/ReaderManager.h"
#include "kit/ToolView.h"
#include "kit/pickers/PickerRow.h"

namespace {

using P = PickerPreview;

// In the order of PickerKind.
// clang-format off
const PickerRow kRows[] = {
    {"XiangLianYuanShiView", "ygt_csb/1_yuanshi.csb", ALIGN_RIGHT_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT, "yuanshi",
     "stone", 1, {P::PlaceStone, "yuanshi/yuanshi", "", "ygt_1/sy/ygt_shi", "yuanshi/yuanshi_yingzi"}},
    {"XiangLianXingZhuangView", "ygt_csb/1_xingzhuang.csb", ALIGN_RIGHT_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT,
     "xianglian_xingzhuang", "shape", 1, {}},
    {"XiangLianLianTiaoView", "ygt_csb/1_liantiao.csb", ALIGN_CENTER_BOTTOM, COME_FROM_BOTTOM, EXIT_TO_BOTTOM,
     "xianglian_liantiao", "chain", 1, {P::ShowByTag, "xianglian/xianglian"}},
    {"JieZhiXingZhuangView", "ygt_csb/4_xingzhuang.csb", ALIGN_RIGHT_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT,
     "jiezhi_xingzhuang", "shape", 1, {}},
    {"JieZhiDiZuoView", "ygt_csb/4_dizuo.csb", ALIGN_CENTER_BOTTOM, COME_FROM_BOTTOM, EXIT_TO_BOTTOM, "jiezhi_dizuo",
     "base", 1, {P::ShowByTag, "jiezhi/jiezhi"}},
    {"ErHuanMoJuView", "ygt_csb/2_moju.csb", ALIGN_RIGHT_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT, "erhuan_moju", "mould",
     4, {}},
    // One panel serves both moulds: the workshop says which piece it fills.
    {"ErHuanWuJianView", "ygt_csb/2_wujian.csb", ALIGN_RIGHT_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT, "erhuan_wujian",
     "piece2", 1, {}},
    {"ErHuanLianTiaoView", "ygt_csb/2_liantiao.csb", ALIGN_CENTER_BOTTOM, COME_FROM_BOTTOM, EXIT_TO_BOTTOM,
     "erhuan_liantiao", "chain", 1, {P::ChildPicture, "erhuan", "liantiao", "ygt_2/zhuangshi/ygt_lian"}},
    {"ShouZhuoMoJuView", "ygt_csb/3_moju.csb", ALIGN_RIGHT_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT, "shouzhuo_moju",
     "mould", 1, {}},
    {"XiongZhenDiZuoView", "ygt_csb/5_dizuo.csb", ALIGN_CENTER, COME_FROM_RIGHT, EXIT_TO_RIGHT, "xiongzhen_dizuo",
     "base", 1, {P::ShowByTag, "dizuo"}},
    {"XiongZhenYanSeView", "ygt_csb/5_yanse.csb", ALIGN_CENTER_BOTTOM, COME_FROM_BOTTOM, EXIT_TO_BOTTOM,
     "xiongzhen_yanse", "colour", 1, {P::BlinkAreas, "dizuo", "yanse"}},
};
// clang-format on

static_assert(sizeof(kRows) / sizeof(kRows[0]) == static_cast<size_t>(PickerKind::XiongZhenYanSe) + 1,
              "one row per picker kind");

}  // namespace

// The kind indexes the array directly, so it must be a real enumerator: XiongZhenYanSe has the
// value 10 and gets the last of the 11 rows. The array lives as long as the program, which lets
// PickerView keep the reference.
const PickerRow& pickerRow(PickerKind kind) { return kRows[static_cast<size_t>(kind)]; }
