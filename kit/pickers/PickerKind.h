#pragma once
// Every option picker of the game, in the order of the picker table.

enum class PickerKind {
    XiangLianYuanShi,
    XiangLianXingZhuang,
    XiangLianLianTiao,
    JieZhiXingZhuang,
    JieZhiDiZuo,
    ErHuanMoJu,
    ErHuanWuJian,
    ErHuanLianTiao,
    ShouZhuoMoJu,
    XiongZhenDiZuo,
    XiongZhenYanSe,
};
