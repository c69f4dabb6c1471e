#pragma once
// The option pickers by name. Each tap picker is the one tap-picker class
// with its own row of the picker table; the stone picker drags.

#include "kit/pickers/TapPickerView.h"
#include "kit/pickers/XiangLianYuanShiView.h"

using XiangLianXingZhuangView = TapPicker<PickerKind::XiangLianXingZhuang>;
using XiangLianLianTiaoView = TapPicker<PickerKind::XiangLianLianTiao>;
using JieZhiXingZhuangView = TapPicker<PickerKind::JieZhiXingZhuang>;
using JieZhiDiZuoView = TapPicker<PickerKind::JieZhiDiZuo>;
using ErHuanMoJuView = TapPicker<PickerKind::ErHuanMoJu>;
using ErHuanWuJianView = TapPicker<PickerKind::ErHuanWuJian>;
using ErHuanLianTiaoView = TapPicker<PickerKind::ErHuanLianTiao>;
using ShouZhuoMoJuView = TapPicker<PickerKind::ShouZhuoMoJu>;
using XiongZhenDiZuoView = TapPicker<PickerKind::XiongZhenDiZuo>;
using XiongZhenYanSeView = TapPicker<PickerKind::XiongZhenYanSe>;
