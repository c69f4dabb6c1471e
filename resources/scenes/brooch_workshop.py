"""The brooch workshop's layouts: the enamel studio, the work area (the tray
with its "ok", the bases with their cells, baked layers, wires and film, the
oven with its door, the copy of the bases inside, the light and the dial, the
water drops, the steam, the gauge and the tools), the water pour, and the
base and colour pickers. Positions come from the drawings
(pictures/brooch/), so the base fits the oven's chamber and the door closes
over it."""

import workshop_tools
from brooch import bases, oven
from layout import pour
from layout.bench import bottom_picker, gauge, side_picker
from layout.doc import keys, node, scene, sprite
from workbench.station import TOOL_AT

BASE_AT = oven.TRAY_AT                    # the base lies in the middle of the tray
OK_AT = (850.0, 200.0)
STEAM_AT = (512.0, 420.0)
DROPS = ((410, 410), (612, 420), (460, 262), (580, 250), (520, 352), (380, 300), (650, 322))
POUR = 108                                # the water pour lasts 1.8 s


def background():
    return scene(sprite("bg", "ygt_5/bj/ygt_bj.png", (512, 340)))


def base(n, at=BASE_AT, **props):
    """Base `n` with its cells ("yanse"), baked layers ("kao"), wires and grey film ("hui")."""
    w, h = bases.PIECE_SIZE
    middle = (w / 2, h / 2)
    slots = range(1, bases.slots(n) + 1)
    return sprite(str(n), f"ygt_5/{n}/ygt_dizuo.png", at,
                  node("yanse", *[sprite("qu", f"ygt_5/{n}/ygt_yanse{s}.png", middle, tag=s) for s in slots],
                       size=[w, h]),
                  node("kao", *[sprite("qu", f"ygt_5/{n}/ygt_kaohao1_{s}.png", middle, tag=s) for s in slots],
                       size=[w, h]),
                  sprite("xian", f"ygt_5/{n}/ygt_xian.png", middle),
                  sprite("hui", f"ygt_5/{n}/ygt_hui.png", middle),
                  tag=n, **props)


def all_bases(**props):
    return [base(n, visible=n == 1, **props) for n in range(1, len(bases.BASES) + 1)]


def tray():
    return node("di", sprite("tuopan", "ygt_5/sy/ygt_tuopan.png", oven.TRAY_AT),
                sprite("ok", "ygt_1/ui/ygt_queding.png", OK_AT, frames={
                    "scale": keys((0, 1.0), (45, 1.1), (90, 1.0), ease="sineInOut")}))


def the_oven():
    # The copy of the bases stands in the chamber at half size.
    k = oven.INSIDE_SCALE
    inside_at = (oven.CHAMBER_AT[0] - BASE_AT[0] * k, oven.CHAMBER_AT[1] - 8 - BASE_AT[1] * k)
    return node("kaoxiang",
                sprite("xiang", "ygt_5/sy/ygt_kaoxiang.png", oven.BODY_AT),
                node("dizuo", *all_bases(), position=list(inside_at), scale=k),
                sprite("men", "ygt_5/sy/ygt_men.png", (oven.CHAMBER_AT[0], oven.HINGE_Y), anchor=[0.5, 0],
                       scale=oven.DOOR_SCALE),
                sprite("wendu_di", "ygt_5/sy/ygt_wendu_di.png", oven.DIAL_AT),
                sprite("deng", "ygt_5/sy/ygt_deng_guan.png", oven.LIGHT_AT),
                sprite("gongzuo", "ygt_5/sy/ygt_deng.png", oven.LIGHT_AT),
                sprite("wendu", "ygt_5/sy/ygt_wendu.png", oven.DIAL_AT))


def drops():
    return node("shui", *[sprite("shuidi", "ygt_3/tai/ygt_shuidi.png", p, tag=n)
                          for n, p in enumerate(DROPS, start=2)])


def toolbox():
    return node("tool",
                sprite("shui", "gongju/ygt_shuihu.png", TOOL_AT),
                sprite("hongganji", "ygt_5/gj/ygt_hongganji.png", TOOL_AT, anchor=list(oven.BLOWER_ANCHOR)),
                sprite("shazhi", "gongju/ygt_shazhi.png", TOOL_AT))


def work_area():
    return scene(tray(), node("dizuo", *all_bases()), the_oven(), drops(),
                 {"type": "particle", "name": "reqi", "particle": "ygt_2/reqi.plist", "position": list(STEAM_AT)},
                 gauge(), toolbox())


def pour_water():
    """The jug pours cold water over the hot base: a splash and a cloud of steam."""
    at = (660.0, 470.0)
    tilt = -50
    w, h = workshop_tools.JUG
    spout = pour.turned((workshop_tools.JUG_SPOUT[0] - w / 2, h / 2 - workshop_tools.JUG_SPOUT[1]), tilt)
    top = (at[0] + spout[0], at[1] + spout[1])
    land = BASE_AT[1] + 20
    splash = sprite("shuihua", "ygt_3/sy/ygt_shuihua.png", (top[0] - 6, land + 6), opacity=0, frames={
        "opacity": keys((0, 0), (32, 0), (36, 255), (POUR - 14, 255), (POUR - 6, 0)),
        "scale": keys((0, 0.8), (36, 0.8), (46, 1.05), (56, 0.9), (66, 1.05), (76, 0.9), (86, 1.05),
                      ease="sineInOut")})
    steam = {"type": "particle", "name": "qi", "particle": "ygt_2/reqi.plist", "position": [BASE_AT[0], land + 40],
             "scale": 1.4}
    return scene(pour.lifted("shui", "gongju/ygt_shuihu.png", TOOL_AT, at, tilt, length=POUR),
                 pour.stream("ygt_3/sy/ygt_liu_shui.png", "liu_shui", top, land, 26, POUR - 14),
                 splash, steam, timeline=POUR)


def base_picker():
    return side_picker("ygt_5/ui/ygt_kuang_dz.png", "xiongzhen_dizuo",
                       [f"ygt_5/ui/ygt_dizuo_ui{n}.png" for n in range(1, len(bases.BASES) + 1)], rows=2)


def colour_picker():
    return bottom_picker("ygt_5/ui/ygt_kuang_ys.png", "xiongzhen_yanse",
                         [f"ygt_5/ui/ygt_yanse_ui{n}.png" for n in range(1, len(bases.COLOURS) + 1)])


def scenes():
    return {
        "ygt_csb/5_bj.csb": background(),
        "ygt_csb/5.csb": work_area(),
        "ygt_csb/5_daoshui_animate.csb": pour_water(),
        "ygt_csb/5_dizuo.csb": base_picker(),
        "ygt_csb/5_yanse.csb": colour_picker(),
    }
