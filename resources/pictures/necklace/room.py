"""The necklace's wall: a pegboard of little tools and a shelf of gem jars."""

import random

from art.cut_gems import STONES, cut_gem
from art.palette import BLUSH, CREAM, HONEY, LILAC, MINT, PEARL, SKY, mix
from art.shapes import rounded_rect, sparkle
from art.svg import Doc, el, group
from workbench.room import NECKLACE_WALL, glass_jar, shelf_board
from workbench.room import background as room


BOARD_SIZE = (206, 170)      # the board as drawn, before its scale
# Above the vise's left jaw and right of the bar's buttons on every screen shape: 4:3 tablets
# cut the wall's sides, wide phones its top.
PEGBOARD = (160, 128, 0.6)  # x, y (y down) and scale on the wall


def pegboard_box():
    """Where the board hangs on the wall: x, y (y down), width, height."""
    x, y, scale = PEGBOARD
    return x, y, BOARD_SIZE[0] * scale, BOARD_SIZE[1] * scale


def _pegboard(doc: Doc, x, y, scale) -> str:
    """A board of little tools, drawn BOARD_SIZE and scaled."""
    w, h = BOARD_SIZE
    return group(_board(doc, 0, 0, w, h), transform=f"translate({x} {y}) scale({scale})")


def _board(doc: Doc, x, y, w, h) -> str:
    board = doc.linear([(0, CREAM), (1, mix(CREAM, HONEY.pale, 0.7))])
    holes = [el("circle", cx=x + 18 + i * 22, cy=y + 18 + j * 22, r=3, fill=HONEY.deep, fill_opacity=0.25)
             for i in range(int((w - 24) / 22) + 1) for j in range(int((h - 24) / 22) + 1)]
    tools = group(
        # pliers
        el("path", d=f"M{x + 40},{y + 40} L{x + 52},{y + 120} M{x + 64},{y + 40} L{x + 52},{y + 120}", stroke=LILAC.base,
           stroke_width=9, stroke_linecap="round", fill="none"),
        el("circle", cx=x + 52, cy=y + 62, r=6, fill=HONEY.base, stroke=HONEY.deep, stroke_width=2.5),
        # a small file
        rounded_rect(x + 92, y + 36, 14, 92, 7, fill=MINT.base, stroke=MINT.deep, stroke_width=3),
        rounded_rect(x + 94, y + 96, 10, 30, 5, fill=HONEY.base),
        # a loupe
        el("circle", cx=x + 150, cy=y + 66, r=24, fill=SKY.pale, stroke=SKY.deep, stroke_width=6),
        el("line", x1=x + 166, y1=y + 84, x2=x + 186, y2=y + 116, stroke=BLUSH.base, stroke_width=10,
           stroke_linecap="round"),
        el("circle", cx=x + 143, cy=y + 58, r=6, fill=PEARL, fill_opacity=0.8))
    return group(rounded_rect(x, y, w, h, 22, fill=board, stroke=HONEY.deep, stroke_width=5), *holes, tools,
                 filter=doc.shadow(dy=5, blur=4, opacity=0.22))


def _jar(doc: Doc, x, y, w, h, colour, cut, seed) -> str:
    rnd = random.Random(seed)
    gems = [cut_gem(doc, x + rnd.uniform(w * 0.28, w * 0.72), y + h - rnd.uniform(14, h * 0.55), rnd.uniform(16, 22),
                    colour, cut) for _ in range(4)]
    return glass_jar(doc, x, y, w, h, group(*gems), BLUSH)


def _shelf(doc: Doc, x, y, w, first) -> str:
    jars = [_jar(doc, x + 18 + i * 66, y - 84, 52, 78, STONES[first + i], first + i + 1, 40 + first + i)
            for i in range(int((w - 20) / 66))]
    return shelf_board(doc, x, y, w, *jars)


def background() -> str:
    return room(NECKLACE_WALL, lambda doc: (
        _pegboard(doc, *PEGBOARD),
        _shelf(doc, 772, 262, 222, 3),
        _shelf(doc, 772, 150, 222, 0),
        sparkle(doc, 300, 110, 12, PEARL), sparkle(doc, 720, 90, 9, HONEY.pale)))
