#pragma once
// The decoration lists by name. Each is the one list class with its own row of
// the list table (kit/lists/ListTable.cpp); a workshop opens its list with
//     addChild(XiangLianZhuangShiListView::create().get());

#include "kit/lists/DecorationListView.h"

using XiangLianZhuangShiListView = DecorationList<ListKind::XiangLian>;
using JieZhiZhuangShiListView = DecorationList<ListKind::JieZhi>;
using ErHuanZhuangShiListView = DecorationList<ListKind::ErHuan>;

using XiangLianZhuangShiListIconView = DecorationIcon<ListKind::XiangLian>;
using JieZhiZhuangShiListIconView = DecorationIcon<ListKind::JieZhi>;
using ErHuanZhuangShiListIconView = DecorationIcon<ListKind::ErHuan>;
