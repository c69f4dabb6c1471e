"""Every picture of the ring workshop: its room, the cut diamond in every cut,
the four ring bases with the diamond as each holds it in every cut, and the
options of the cut and base pickers. The bench, the tools, the raw stone and
its crust are the necklace's."""

from art.cut_gems import CUTS
from art.palette import DIAMOND
from ring import bases, room
from workbench import panels, tools
from workbench.gems import gem_picture


def pictures():
    out = {
        "ygt_4/bj/ygt_bj.png": room.background(),
        "ygt_4/ui/ygt_kuang_xz.png": panels.side_panel(with_hint=False, rows=4),
        "ygt_4/ui/ygt_kuang_dz.png": panels.bottom_panel(len(bases.BASES)),
        "ygt_4/gj/ygt_jindu_di.png": tools.gauge(DIAMOND),
    }
    for cut in range(1, len(CUTS) + 1):
        out[f"ygt_4/zuanshi/ygt_zuanshi{cut}.png"] = gem_picture(DIAMOND, cut)
        out[f"ygt_4/ui/ygt_xingzhuang_ui{cut}.png"] = panels.shape_icon(cut)
    for base in range(1, len(bases.BASES) + 1):
        out[f"ygt_4/sy/ygt_jiezhi{base}.png"] = bases.body_picture(base)
        out[f"ygt_4/ui/ygt_dizuo_ui{base}.png"] = bases.thumbnail(base)
        for cut in range(1, len(CUTS) + 1):
            out[f"ygt_4/zuanshi/ygt_zuan{base}_{cut}.png"] = bases.setting_picture(base, cut)
    return out
