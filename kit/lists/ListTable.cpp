/*
 * Holds the fixed data that turns the one list class into each of the named lists, and hands out
 * rows by kind. A row's position is its key, so the rows must stand in the order of ListKind; the
 * static_assert checks their number but not their order.
 */
#include "kit/lists/ListRow.h"

#include <cstddef>

namespace {

// clang-format off
const ListRow kRows[] = {
    {ListKind::XiangLian, "XiangLianZhuangShiListView", "XiangLianZhuangShiListIconView", "xianglian",
     "xianglian/xianglian", true, "", {"zhushi", ""}, TapPlacement::CycleSlots, "", SureSparkle::Small,
     {{"ygt_1/ui/ygt_beike_ui", "icon_zhuangban_xianglian_bieke", 2},
      {"ygt_1/ui/ygt_zhenzhu_ui", "icon_zhuangban_xianglian_zhenzhu", 3},
      {"ygt_1/ui/ygt_zhubao_ui", "icon_zhuangban_xianglian_zhubao", 1}}},
    {ListKind::JieZhi, "JieZhiZhuangShiListView", "JieZhiZhuangShiListIconView", "jiezhi", "jiezhi/jiezhi", true, "",
     {"zhushi", "jiezhi"}, TapPlacement::CycleSlots, "", SureSparkle::Small,
     {{"ygt_1/ui/ygt_beike_ui", "icon_zhuangban_jiezhi_bieke", 2},
      {"ygt_1/ui/ygt_zhenzhu_ui", "icon_zhuangban_jiezhi_zhenzhu", 3},
      {"ygt_1/ui/ygt_zhubao_ui", "icon_zhuangban_jiezhi_zhubao", 1}}},
    {ListKind::ErHuan, "ErHuanZhuangShiListView", "ErHuanZhuangShiListIconView", "erhuan", "erhuan", false,
     "zhuangshi", {"", ""}, TapPlacement::AlternateHolders, "ygt_2/zhuangshi/ygt_zhuangshi", SureSparkle::Appear,
     {{"ygt_2/ui/ygt_zhuangshi_ui", "icon_zhuangban_erhuan_zhuangshi", 0}}},
};
// clang-format on

static_assert(sizeof(kRows) / sizeof(kRows[0]) == static_cast<size_t>(ListKind::ErHuan) + 1, "one row per list kind");

}  // namespace

// Lists and icons keep the returned reference as a member, which works because the table lives as
// long as the program. The rows contain vectors built at startup, so don't call this from another
// file's static initialisers.
const ListRow& listRow(ListKind kind) { return kRows[static_cast<size_t>(kind)]; }
