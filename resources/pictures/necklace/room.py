"""The workshop behind the necklace: a soft wall with a pegboard of little
tools and a shelf of gem jars, a lamp, and the workbench with its velvet mat.
The middle is kept quiet: the vise and later the necklace stand there.

Full screen (1024 x 680, covering the window): whatever matters stays in the
middle band; wide phones cut the top and bottom, tablets the sides.
"""

import random

from art.cut_gems import STONES, cut_gem
from art.palette import BLUSH, CREAM, HONEY, LILAC, MINT, PEARL, SHADE, SKY, mix
from art.shapes import bokeh, rounded_rect, sparkle
from art.svg import Doc, el, group

from .tools import WOOD

W, H = 1024, 680
BENCH_TOP = 392      # back edge of the bench, y down


def _wall(doc: Doc) -> str:
    fill = doc.linear([(0, mix(LILAC.pale, PEARL, 0.3)), (0.7, mix(BLUSH.pale, LILAC.pale, 0.4)), (1, BLUSH.pale)])
    rnd = random.Random(17)
    motifs = []
    for row in range(7):
        for col in range(12):
            x = col * 92 + (46 if row % 2 else 0) + 20
            y = row * 64 + 28
            if y > BENCH_TOP - 20:
                continue
            motifs.append(el("path", d=f"M{x},{y - 7} L{x + 6},{y} L{x},{y + 7} L{x - 6},{y} Z", fill=PEARL,
                             fill_opacity=0.55 + rnd.uniform(-0.1, 0.1)))
    return group(el("rect", width=W, height=BENCH_TOP + 10, fill=fill), *motifs)


def _pegboard(doc: Doc, x, y, scale) -> str:
    """A board of little tools, drawn 206 x 170 and scaled."""
    w, h = 206, 170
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
    glass = doc.linear([(0, PEARL, 0.85), (1, SKY.pale, 0.7)])
    rnd = random.Random(seed)
    gems = [cut_gem(doc, x + rnd.uniform(w * 0.28, w * 0.72), y + h - rnd.uniform(14, h * 0.55), rnd.uniform(16, 22),
                    colour, cut) for _ in range(4)]
    return group(
        rounded_rect(x, y, w, h, 14, fill=glass, stroke=SKY.deep, stroke_width=4),
        *gems,
        rounded_rect(x - 4, y - 12, w + 8, 18, 8, fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=4),
        rounded_rect(x + 8, y + 10, 8, h - 24, 4, fill=PEARL, fill_opacity=0.7))


def _shelf(doc: Doc, x, y, w, first) -> str:
    jars = [_jar(doc, x + 18 + i * 66, y - 84, 52, 78, STONES[first + i], first + i + 1, 40 + first + i)
            for i in range(int((w - 20) / 66))]
    return group(*jars,
                 rounded_rect(x, y, w, 16, 8, fill=WOOD.base, stroke=WOOD.deep, stroke_width=4),
                 el("path", d=f"M{x + 24},{y + 14} l0,26 l22,-26 M{x + w - 24},{y + 14} l0,26 l-22,-26",
                    stroke=WOOD.deep, stroke_width=5, fill="none", stroke_linejoin="round"),
                 filter=doc.shadow(dy=5, blur=4, opacity=0.22))


def _lamp(doc: Doc, x) -> str:
    glow = doc.radial([(0, HONEY.pale, 0.8), (1, HONEY.pale, 0)])
    shade = doc.linear([(0, HONEY.pale), (0.5, HONEY.base), (1, HONEY.deep)])
    return group(
        el("ellipse", cx=x, cy=150, rx=260, ry=150, fill=glow),
        el("line", x1=x, y1=0, x2=x, y2=58, stroke=LILAC.deep, stroke_width=4),
        el("path", d=f"M{x - 62},{112} Q{x - 56},{60} {x},{58} Q{x + 56},{60} {x + 62},{112} Z", fill=shade,
           stroke=HONEY.deep, stroke_width=5, stroke_linejoin="round"),
        el("ellipse", cx=x, cy=114, rx=24, ry=10, fill=PEARL),
        el("path", d=f"M{x - 40},{92} Q{x - 30},{70} {x - 8},{66}", stroke=PEARL, stroke_width=6, stroke_opacity=0.7,
           fill="none", stroke_linecap="round"))


def _bench(doc: Doc) -> str:
    top = doc.linear([(0, mix(WOOD.pale, PEARL, 0.2)), (0.35, WOOD.pale), (1, mix(WOOD.base, WOOD.pale, 0.35))])
    planks = [el("line", x1=0, y1=y, x2=W, y2=y, stroke=WOOD.deep, stroke_width=3, stroke_opacity=0.22)
              for y in (470, 560, 640)]
    knots = [el("ellipse", cx=x, cy=y, rx=14, ry=5, fill="none", stroke=WOOD.deep, stroke_width=2.5, stroke_opacity=0.22)
             for x, y in ((140, 515), (880, 600), (300, 610), (760, 500))]
    mat = doc.radial([(0, mix(BLUSH.pale, PEARL, 0.3)), (0.75, BLUSH.pale), (1, mix(BLUSH.base, BLUSH.pale, 0.4))])
    return group(
        el("rect", y=BENCH_TOP, width=W, height=H - BENCH_TOP, fill=top),
        el("rect", y=BENCH_TOP - 8, width=W, height=16, fill=WOOD.base),
        el("rect", y=BENCH_TOP + 8, width=W, height=5, fill=SHADE, fill_opacity=0.12),
        *planks, *knots,
        el("ellipse", cx=W / 2, cy=520, rx=420, ry=104, fill=mat, stroke=BLUSH.base, stroke_width=5),
        el("ellipse", cx=W / 2, cy=520, rx=392, ry=86, fill="none", stroke=PEARL, stroke_width=3,
           stroke_dasharray="14 10", stroke_opacity=0.8))


def background() -> str:
    doc = Doc(W, H)
    rnd = random.Random(5)
    spots = [(rnd.uniform(0, W), rnd.uniform(0, BENCH_TOP - 40), rnd.uniform(20, 50), rnd.uniform(0.2, 0.4))
             for _ in range(12)]
    return doc.add(
        _wall(doc),
        bokeh(doc, spots),
        _lamp(doc, W / 2),
        _pegboard(doc, 66, 246, 0.76),
        _shelf(doc, 772, 262, 222, 3),
        _shelf(doc, 772, 150, 222, 0),
        sparkle(doc, 300, 110, 12, PEARL), sparkle(doc, 720, 90, 9, HONEY.pale),
        _bench(doc),
    ).text()
