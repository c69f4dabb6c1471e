"""Every picture of the brooch workshop: the enamel studio, the bases with
their plates, wires, paste and grey film, the baked enamel of every cell in
every colour, the velvet tray, the oven with its door, light and dial, the
hot-air blower, and the base and colour pickers' options and panels."""

from brooch import bases, oven, room
from workbench import panels


def pictures():
    out = {
        "ygt_5/bj/ygt_bj.png": room.background(),
        "ygt_5/sy/ygt_tuopan.png": oven.tray(),
        "ygt_5/sy/ygt_kaoxiang.png": oven.body(),
        "ygt_5/sy/ygt_men.png": oven.door(),
        "ygt_5/sy/ygt_deng.png": oven.light(),
        "ygt_5/sy/ygt_deng_guan.png": oven.lamp_off(),
        "ygt_5/sy/ygt_wendu.png": oven.dial(),
        "ygt_5/sy/ygt_wendu_di.png": oven.dial_marks(),
        "ygt_5/gj/ygt_hongganji.png": oven.blower(),
        "ygt_5/ui/ygt_kuang_dz.png": panels.side_panel(with_hint=False, rows=2),
        "ygt_5/ui/ygt_kuang_ys.png": panels.bottom_panel(len(bases.COLOURS), well=panels.NARROW_WELL),
    }
    for n in range(1, len(bases.BASES) + 1):
        out[f"ygt_5/{n}/ygt_dizuo.png"] = bases.plate(n)
        out[f"ygt_5/{n}/ygt_xian.png"] = bases.wires(n)
        out[f"ygt_5/{n}/ygt_hui.png"] = bases.residue(n)
        out[f"ygt_5/ui/ygt_dizuo_ui{n}.png"] = bases.option(n)
        for slot in range(1, bases.slots(n) + 1):
            out[f"ygt_5/{n}/ygt_yanse{slot}.png"] = bases.paste(n, slot)
            for colour in range(1, len(bases.COLOURS) + 1):
                out[f"ygt_5/{n}/ygt_kaohao{colour}_{slot}.png"] = bases.baked(n, colour, slot)
    for colour in range(1, len(bases.COLOURS) + 1):
        out[f"ygt_5/ui/ygt_yanse_ui{colour}.png"] = bases.paint_pot(colour)
    return out
