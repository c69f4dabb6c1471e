"""The necklace workshop's layouts: the room, the work area (vise, tools, gauge
and the five chains with their slots), the hammer's three blows, and the
stone, cut and chain pickers. Positions come from the pictures' own numbers
(pictures/necklace/, pictures/workbench/), so jaws, crust, slots and wells land where they are drawn.
"""

import math

from art.cut_gems import STONES
from layout import bench
from layout.doc import keys, node, scene, sprite
from necklace import CUT_COUNT, chains, room
from necklace.chains import PIECE_AT, PIECE_SIZE
from workbench import panels, tools
from workbench.station import IMPACT, STONE_X, STONE_Y, TOOL_AT

FIRST_GEM = "ygt_1/sy/ygt_baoshi1_1.png"     # stands in until the workshop puts the chosen gem there


# --- the room and the work area ------------------------------------------------------

def background():
    return bench.background("ygt_1/bj/ygt_bj.png", bench.wall_mark("gongjuban", room.pegboard_box()))


def chain(n):
    _, gem = chains.pendant(n)
    slots = [sprite("zhuangshi", "ygt_1/sy/ygt_kong.png", chains.to_design(p), tag=i + 1, scale=chains.SLOT_SCALE)
             for i, p in enumerate(chains.slot_points(n))]
    w, h = PIECE_SIZE
    return sprite("lian", f"ygt_1/sy/ygt_lian{n}.png", (w / 2, h / 2),
                  sprite("zhushi", FIRST_GEM, chains.to_design(gem), scale=chains.PENDANT_SCALE),
                  *slots, tag=n)


def necklace():
    w, h = PIECE_SIZE
    return node("xianglian",
                node("xianglian", *[chain(n) for n in range(1, len(chains.CHAINS) + 1)], size=[w, h]),
                position=list(PIECE_AT), size=[w, h], anchor=[0.5, 0.5])


def toolbox():
    # The gem waits on its cushion.
    gem = sprite("baoshi", FIRST_GEM, (0, 0), scale=chains.PENDANT_SCALE)
    return node("tool",
                sprite("chuizi", "ygt_1/gj/ygt_chuizi.png", TOOL_AT),
                sprite("qiegeqi", "ygt_1/gj/ygt_qiegeqi.png", TOOL_AT),
                bench.on_cushion("baoshi", gem))


def work_area():
    return scene(bench.station("ygt_1/sy/ygt_shi1.png", FIRST_GEM), necklace(), bench.gauge(), toolbox())


# --- the hammer's three blows ------------------------------------------------------

BLOWS = (24, 48, 66)     # frames: 0.4 s, 0.8 s and 1.1 s after the animation starts
LENGTH = 150             # 2.5 s: the workshop moves on and removes the animation then

HAMMER_GRIP = (0.863, 0.118)     # anchor: where a hand would hold the handle
RAISED, STRUCK = 30, -40         # degrees


def _hammer_grip_position():
    """Where the grip must be so that the face meets IMPACT at the struck angle."""
    w, h = tools.HAMMER
    face = (53 - HAMMER_GRIP[0] * w, (h - 108) - HAMMER_GRIP[1] * h)   # face from the grip, y up
    a = math.radians(STRUCK)
    dx = face[0] * math.cos(a) + face[1] * math.sin(a)
    dy = -face[0] * math.sin(a) + face[1] * math.cos(a)
    return IMPACT[0] - dx, IMPACT[1] - dy


def _swings():
    frames = [(0, RAISED)]
    for i, hit in enumerate(BLOWS):
        start = frames[-1][0]
        if hit - start > 12:
            frames.append((hit - 10, RAISED + 6))
        frames.append((hit, STRUCK))
        frames.append((hit + 4, STRUCK + 6))
        if i < len(BLOWS) - 1:
            frames.append((hit + 10, RAISED - 2))
    frames.append((BLOWS[-1] + 24, RAISED))
    eased = []
    for f, v in frames:
        ease = "quadIn" if v > 0 else "sineOut"
        eased.append({"f": f, "v": v, "ease": ease})
    return eased


# Each piece of crust flies off its own way at the last blow: (dx, dy, turn) at the end, y up.
PIECE_FLIGHT = ((190, -110, 20), (-20, -190, -12), (-190, -60, -22))


def _crust_pieces():
    last = BLOWS[-1]
    shown = keys((0, False), (BLOWS[0], True))
    out = [sprite("ke", "ygt_1/sy/ygt_shike.png", (STONE_X, STONE_Y),
                  frames={"visible": keys((0, True), (BLOWS[0], False))})]
    for n, (dx, dy, turn) in enumerate(PIECE_FLIGHT, start=1):
        # Loosened a little by the second blow, thrown off by the third.
        loose = (STONE_X + dx * 0.03, STONE_Y + dy * 0.03)
        out.append(sprite(f"ke{n}", f"ygt_1/sy/ygt_shike{n}.png", (STONE_X, STONE_Y), visible=False, frames={
            "visible": shown,
            "position": [{"f": 0, "v": [STONE_X, STONE_Y]}, {"f": BLOWS[1], "v": [STONE_X, STONE_Y], "ease": "backOut"},
                         {"f": BLOWS[1] + 6, "v": list(loose)}, {"f": last, "v": list(loose), "ease": "quadOut"},
                         {"f": last + 12, "v": [STONE_X + dx * 0.6, STONE_Y + dy * 0.3 + 30], "ease": "quadIn"},
                         {"f": last + 40, "v": [STONE_X + dx, STONE_Y + dy]}],
            "rotation": keys((0, 0), (last, 0), (last + 40, turn), ease="quadOut"),
            "opacity": keys((0, 255), (last + 10, 255), (last + 32, 0)),
        }))
    return out


def _flash(hit_frames):
    """A star that pops at every blow."""
    scale, opacity = [{"f": 0, "v": 0.2}], [{"f": 0, "v": 0}]
    for f in hit_frames:
        scale += [{"f": f, "v": 0.4, "ease": "quadOut"}, {"f": f + 8, "v": 1.15}]
        opacity += [{"f": f - 1, "v": 0}, {"f": f, "v": 255}, {"f": f + 10, "v": 0}]
    return {"scale": scale, "opacity": opacity}


def hammering():
    hammer = sprite("chuizi", "ygt_1/gj/ygt_chuizi.png", _hammer_grip_position(), anchor=list(HAMMER_GRIP),
                    rotation=RAISED, frames={
                        "rotation": _swings(),
                        "opacity": keys((0, 0), (6, 255), (BLOWS[-1] + 30, 255), (BLOWS[-1] + 50, 0)),
                    })
    chips = node("Node_2",
                 sprite("yuanshipi_0", "ygt_1/sy/ygt_shipian.png", (0, 0), opacity=0,
                        frames={"opacity": [k for f in BLOWS for k in ({"f": f - 1, "v": 0}, {"f": f, "v": 255},
                                                                        {"f": f + 8, "v": 0})]}),
                 sprite("xing", "ygt_1/sy/ygt_zhuangji.png", (0, 0), opacity=0, frames=_flash(BLOWS)),
                 position=list(IMPACT))
    return scene(*_crust_pieces(), hammer, chips, timeline=LENGTH)


# --- the pickers -----------------------------------------------------------------

def stone_picker():
    stones = [sprite("yuanshi", f"ygt_1/sy/ygt_shi{n}.png", p, bench.crust(), tag=n, scale=panels.STONE_OPTION_SCALE)
              for n, p in enumerate(panels.side_points()[:len(STONES)], start=1)]
    return bench.picker("ygt_1/ui/ygt_kuang_shi.png", panels.SIDE_AT, stones)


def shape_picker():
    return bench.side_picker("ygt_1/ui/ygt_kuang_xz.png", "xianglian_xingzhuang",
                             [f"ygt_1/ui/ygt_xingzhuang_ui{n}.png" for n in range(1, CUT_COUNT + 1)])


def chain_picker():
    return bench.bottom_picker("ygt_1/ui/ygt_kuang_lian.png", "xianglian_liantiao",
                               [f"ygt_1/ui/ygt_lian_ui{n}.png" for n in range(1, len(chains.CHAINS) + 1)])


def scenes():
    return {
        "ygt_csb/1_bj.csb": background(),
        "ygt_csb/1.csb": work_area(),
        "ygt_csb/1_chuizi_animate.csb": hammering(),
        "ygt_csb/1_yuanshi.csb": stone_picker(),
        "ygt_csb/1_xingzhuang.csb": shape_picker(),
        "ygt_csb/1_liantiao.csb": chain_picker(),
    }
