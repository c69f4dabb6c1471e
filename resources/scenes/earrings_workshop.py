"""The earrings workshop's layouts: the room, the work area (the melting
station, two moulds, the pair of earrings and the tools), the pour, and the
mould, piece and chain pickers. Positions come from the pictures' own numbers
(pictures/earrings/), so the flame sits on the wick, the amber in the pot's
mouth and the stone on its chain."""

from earrings import amber, pair, tools
from earrings.station import (CAVITY_AT, CHAIN_AT_Y, CHARM_AT_Y, CUP_AT, CUP_MOUTH, CUP_SIZE, EARRINGS_X, FLAME_ON_LAMP,
                              HAZE_AT, LAMP_AT, MOULD_X, MOULD_Y, PAIR_SIZE, PIECE_AT, STAND_AT, STEAM_AT, STONE_AT_Y,
                              WICK_AT)
from layout import bench
from layout.doc import keys, node, scene, sprite
from workbench.station import TOOL_AT

FIRST = 1      # the pictures a slot starts with, until the workshop puts the chosen ones there


def particle(name, plist, at, **props):
    return {"type": "particle", "name": name, "particle": plist, "position": [at[0], at[1]], **props}


# --- the room and the work area ------------------------------------------------------

def _flame():
    w, h = tools.FLAME
    flicker = keys((0, [1.0, 1.0]), (11, [0.92, 1.08]), (23, [1.04, 0.95]), (37, [0.95, 1.06]), (52, [1.03, 0.97]),
                   (67, [0.94, 1.05]), (79, [1.02, 0.96]), (90, [1.0, 1.0]), ease="sineInOut")
    return sprite("huo", "ygt_2/sy/ygt_huo.png", FLAME_ON_LAMP, anchor=[0.5, 6 / h], frames={"scale": flicker})


def _pot():
    w, h = CUP_SIZE
    mx, my = CUP_MOUTH
    return sprite("he", "ygt_2/sy/ygt_he.png", CUP_AT,
                  sprite("hupo", "ygt_2/sy/ygt_hupo.png", (mx, my + 8)),
                  sprite("hupo_ye", "ygt_2/sy/ygt_hupo_ye.png", (mx, my)),
                  sprite("he", "ygt_2/sy/ygt_he_qian.png", (w / 2, h / 2)))


def station():
    return node("shao",
                sprite("jiazi", "ygt_2/sy/ygt_jiazi.png", STAND_AT),
                sprite("jiujing", "ygt_2/sy/ygt_jiujing.png", LAMP_AT, _flame()),
                sprite("jiujingxin", "ygt_2/sy/ygt_jiujingxin.png", WICK_AT),
                _pot(),
                particle("reqi", "ygt_2/reqi.plist", HAZE_AT))


def mould(name):
    return node(name,
                sprite("moju", f"ygt_2/songxiang/ygt_moju{FIRST}.png", (MOULD_X, MOULD_Y)),
                sprite("hupo_gan", f"ygt_2/songxiang/ygt_songgan{FIRST}.png", CAVITY_AT),
                sprite("hupo_ye", f"ygt_2/songxiang/ygt_song{FIRST}.png", CAVITY_AT),
                sprite("hua", f"ygt_2/songxiang/ygt_hua{FIRST}.png", CAVITY_AT),
                particle("reqi", "ygt_2/reqi.plist", STEAM_AT, scale=0.6))


def earring(name, x, tag):
    """One earring: chain, stone, the piece in it and the charm under it; its parts carry the earring's number."""
    return node(name,
                sprite("liantiao", f"ygt_2/zhuangshi/ygt_lian{FIRST}.png", (0, CHAIN_AT_Y), tag=tag),
                sprite("hupo", f"ygt_2/zhuangshi/ygt_shi{FIRST}.png", (0, STONE_AT_Y), tag=tag),
                sprite("hua", f"ygt_2/zhuangshi/ygt_hua{FIRST}.png", (0, STONE_AT_Y), tag=tag),
                sprite("zhuangshi", f"ygt_2/zhuangshi/ygt_zhuangshi{FIRST}.png", (0, CHARM_AT_Y), tag=tag),
                position=[x, 0], tag=tag)


def earrings():
    w, h = PAIR_SIZE
    return node("erhuan", earring("zuo", EARRINGS_X[0], 1), earring("you", EARRINGS_X[1], 2),
                position=list(PIECE_AT), size=[w, h], anchor=[0.5, 0.5])


def toolbox():
    dish_w, dish_h = tools.DISH
    stone = sprite("baoshi", f"ygt_2/da/ygt_shi{FIRST}.png", (0, 0),
                   sprite("hua", f"ygt_2/songxiang/ygt_hua{FIRST}.png", (amber.STONE_TOOL / 2, amber.STONE_TOOL / 2)))
    dish = sprite("hupo", "ygt_2/gj/ygt_pan.png", TOOL_AT,
                  sprite("hupo", "ygt_2/sy/ygt_hupo.png", (dish_w / 2, dish_h / 2 + 18)))
    return node("tool",
                dish,
                sprite("huochai", "ygt_2/gj/ygt_huochai.png", TOOL_AT),
                sprite("chuifengji", "ygt_2/gj/ygt_chuifengji.png", TOOL_AT, anchor=list(tools.DRYER_ANCHOR)),
                bench.on_cushion("baoshi", stone))


def work_area():
    return scene(station(), mould("moju1"), mould("moju2"), earrings(), toolbox(), timeline=90)


# --- the pour ---------------------------------------------------------------------

POUR = 90                       # 1.5 s, played once
SPOUT_AT = (MOULD_X + 10, MOULD_Y + 150)
TILT = -50


def _spout_anchor():
    """The spout's tip as an anchor of the pot picture (from its bottom left)."""
    w, h = CUP_SIZE
    mx, my = CUP_MOUTH
    return [(mx - tools.MOUTH_RX - 24) / w, (my + 8) / h]


def pouring():
    w, h = CUP_SIZE
    mx, my = CUP_MOUTH
    tilt = keys((0, 0), (18, TILT), (70, TILT), (86, 0), ease="sineInOut")
    pot = sprite("he", "ygt_2/sy/ygt_he.png", SPOUT_AT,
                 sprite("hupo_ye", "ygt_2/sy/ygt_hupo_ye.png", (mx, my)),
                 sprite("he", "ygt_2/sy/ygt_he_qian.png", (w / 2, h / 2)),
                 anchor=_spout_anchor(), frames={"rotation": tilt, "opacity": keys((0, 0), (8, 255), (80, 255),
                                                                                  (90, 0))})
    run = sprite("liu", "ygt_2/sy/ygt_liu.png", SPOUT_AT, anchor=[0.5, 1.0], scale=[1, 0], frames={
        "scale": keys((0, [1, 0]), (16, [1, 0]), (26, [1, 1]), (68, [1, 1]), (78, [0.6, 0]), ease="quadOut")})
    return scene(node("moju", run, pot), timeline=POUR)


# --- the pickers -----------------------------------------------------------------

MOULD_OPTION_SCALE = 0.25       # the options are drawn four times over; the tick is scaled back up


def mould_picker():
    return bench.side_picker("ygt_1/ui/ygt_kuang_xz.png", "erhuan_moju",
                             [f"ygt_2/ui/ygt_moju_ui{n}.png" for n in range(1, amber.MOULDS + 1)],
                             scale=MOULD_OPTION_SCALE)


def piece_picker():
    return bench.side_picker("ygt_1/ui/ygt_kuang_xz.png", "erhuan_wujian",
                             [f"ygt_2/ui/ygt_hua_ui{n}.png" for n in range(1, len(amber.PIECES) + 1)])


def chain_picker():
    return bench.bottom_picker("ygt_1/ui/ygt_kuang_lian.png", "erhuan_liantiao",
                               [f"ygt_2/ui/ygt_lian_ui{n}.png" for n in range(1, len(pair.CHAINS) + 1)])


def scenes():
    return {
        "ygt_csb/2_bj.csb": bench.background("ygt_2/bj/ygt_bj.png"),
        "ygt_csb/2.csb": work_area(),
        "ygt_csb/2_dao_animate.csb": pouring(),
        "ygt_csb/2_moju.csb": mould_picker(),
        "ygt_csb/2_wujian.csb": piece_picker(),
        "ygt_csb/2_liantiao.csb": chain_picker(),
    }
