"""Every picture of the necklace workshop: the room, the vise and its frames, the
tools, raw stones and their crust, the cut gems (every stone in every cut),
the chains with their picker thumbnails, the pickers' panels, and the sparks
and chips of the hammer and the laser."""

import math

from art.cut_gems import STONES
from art.palette import HONEY, PEARL, mix
from art.shapes import sparkle_path
from art.svg import Doc, el, points
from necklace import CUT_COUNT, chains, room
from workbench import panels, stones, tools
from workbench.gems import gem_picture


def impact() -> str:
    """The little star of a blow."""
    doc = Doc(96, 96)
    rays = []
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        r0, r1 = 26, 44 if i % 2 else 36
        rays.append(el("line", x1=48 + r0 * math.cos(a), y1=48 + r0 * math.sin(a), x2=48 + r1 * math.cos(a),
                       y2=48 + r1 * math.sin(a), stroke=HONEY.base, stroke_width=6, stroke_linecap="round"))
    return doc.add(*rays, el("path", d=sparkle_path(48, 48, 26, waist=0.3), fill=PEARL, stroke=HONEY.base,
                             stroke_width=4, stroke_linejoin="round")).text()


def chip(size=30) -> str:
    """A broken-off bit of crust."""
    doc = Doc(size, size)
    pts = [(4, 12), (12, 3), (25, 7), (27, 19), (16, 27), (6, 23)]
    s = size / 30
    pts = [(x * s, y * s) for x, y in pts]
    return doc.add(el("polygon", points=points(pts), fill=stones.ROCK.base, stroke=stones.ROCK.deep,
                      stroke_width=2.5 * s, stroke_linejoin="round"),
                   el("polygon", points=points(pts[:3] + [(14 * s, 14 * s)]), fill=stones.ROCK.pale)).text()


def spark() -> str:
    """A white streak with a glow; the particle colours tint it."""
    doc = Doc(32, 32)
    glow = doc.radial([(0, PEARL, 0.9), (0.35, PEARL, 0.5), (1, PEARL, 0)])
    return doc.add(el("circle", cx=16, cy=16, r=16, fill=glow),
                   el("ellipse", cx=16, cy=16, rx=14, ry=3, fill=PEARL),
                   el("ellipse", cx=16, cy=16, rx=3, ry=9, fill=PEARL, fill_opacity=0.8)).text()


def flake() -> str:
    """A pale rock flake for the chips particle, white so the colours tint it."""
    doc = Doc(24, 24)
    return doc.add(el("polygon", points="3,10 10,2 21,6 22,16 13,22 5,19", fill=PEARL,
                      stroke=mix(PEARL, "#C9B6D6", 0.6), stroke_width=2, stroke_linejoin="round")).text()


def pictures():
    out = {
        "ygt_1/bj/ygt_bj.png": room.background(),
        "ygt_1/sy/ygt_tai1.png": tools.spindle(1),
        "ygt_4/sy/ygt_tai2.png": tools.spindle(2),
        "ygt_4/sy/ygt_tai3.png": tools.spindle(3),
        "ygt_1/sy/ygt_jia.png": tools.jaw(),
        "ygt_1/sy/ygt_jiadian.png": tools.pad(),
        "ygt_1/sy/ygt_shike.png": stones.crust(),
        "ygt_1/sy/ygt_yingzi.png": stones.shadow(),
        "ygt_1/sy/ygt_kong.png": chains.empty_slot(),
        "ygt_1/sy/ygt_zhuangji.png": impact(),
        "ygt_1/sy/ygt_shipian.png": chip(),
        "ygt_1/gj/ygt_chuizi.png": tools.hammer(),
        "ygt_1/gj/ygt_qiegeqi.png": tools.laser(False),
        "ygt_1/gj/ygt_jiguang.png": tools.laser(True),
        "ygt_1/gj/ygt_dianzi.png": tools.cushion(),
        "ygt_1/gj/ygt_jindu_di.png": tools.gauge(),
        "ygt_1/gj/ygt_jindu_tiao.png": tools.gauge_bar(),
        "ygt_1/ui/ygt_kuang_shi.png": panels.side_panel(with_hint=True),
        "ygt_1/ui/ygt_kuang_xz.png": panels.side_panel(with_hint=False),
        "ygt_1/ui/ygt_kuang_lian.png": panels.bottom_panel(),
        "ygt_1/ui/ygt_queding.png": panels.confirm(),
        "particle/ygt_1/huohua.png": spark(),
        "particle/ygt_1/suishi.png": flake(),
    }
    for n in range(1, 4):
        out[f"ygt_1/sy/ygt_shike{n}.png"] = stones.crust_piece(n)
    for stone in range(1, len(STONES) + 1):
        out[f"ygt_1/sy/ygt_shi{stone}.png"] = stones.raw_stone(stone)
        for cut in range(1, CUT_COUNT + 1):
            out[f"ygt_1/sy/ygt_baoshi{stone}_{cut}.png"] = gem_picture(STONES[stone - 1], cut)
    for cut in range(1, CUT_COUNT + 1):
        out[f"ygt_1/ui/ygt_xingzhuang_ui{cut}.png"] = panels.shape_icon(cut)
    for n in range(1, len(chains.CHAINS) + 1):
        out[f"ygt_1/sy/ygt_lian{n}.png"] = chains.chain_picture(n)
        out[f"ygt_1/ui/ygt_lian_ui{n}.png"] = chains.thumbnail(n)
    return out

