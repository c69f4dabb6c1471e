"""The workshop around the bench: a soft wall with a little motif, a lamp over
the middle, and the workbench with its velvet mat. Each workshop hangs its own
things on the wall; the middle is kept quiet, the vise and later the piece
stand there.

Full screen (1024 x 680, covering the window): whatever matters stays in the
middle band; wide phones cut the top and bottom, tablets the sides.
"""

import random
from typing import NamedTuple

from art.palette import BLUSH, HONEY, LILAC, PEARL, SHADE, SKY, Hue, mix
from art.shapes import bokeh, rounded_rect
from art.svg import Doc, el, group

from .tools import WOOD

W, H = 1024, 680
BENCH_TOP = 392      # back edge of the bench, y down


class Wall(NamedTuple):
    top: str         # the wall's colour at the ceiling
    middle: str
    bottom: str      # and at the bench
    mat: Hue         # the velvet mat on the bench


NECKLACE_WALL = Wall(mix(LILAC.pale, PEARL, 0.3), mix(BLUSH.pale, LILAC.pale, 0.4), BLUSH.pale, BLUSH)


def _wall(doc: Doc, wall: Wall) -> str:
    fill = doc.linear([(0, wall.top), (0.7, wall.middle), (1, wall.bottom)])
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


def shelf_board(doc: Doc, x, y, w, *things) -> str:
    """A wooden wall shelf with brackets, `things` standing on it (drawn first)."""
    return group(*things,
                 rounded_rect(x, y, w, 16, 8, fill=WOOD.base, stroke=WOOD.deep, stroke_width=4),
                 el("path", d=f"M{x + 24},{y + 14} l0,26 l22,-26 M{x + w - 24},{y + 14} l0,26 l-22,-26",
                    stroke=WOOD.deep, stroke_width=5, fill="none", stroke_linejoin="round"),
                 filter=doc.shadow(dy=5, blur=4, opacity=0.22))


def glass_jar(doc: Doc, x, y, w, h, contents: str, lid: Hue) -> str:
    """A glass jar standing on a shelf with `contents` inside and a coloured lid."""
    glass = doc.linear([(0, PEARL, 0.85), (1, SKY.pale, 0.7)])
    return group(
        rounded_rect(x, y, w, h, 14, fill=glass, stroke=SKY.deep, stroke_width=4),
        contents,
        rounded_rect(x - 4, y - 12, w + 8, 18, 8, fill=lid.base, stroke=lid.deep, stroke_width=4),
        rounded_rect(x + 8, y + 10, 8, h - 24, 4, fill=PEARL, fill_opacity=0.7))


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


def _bench(doc: Doc, mat_hue: Hue) -> str:
    top = doc.linear([(0, mix(WOOD.pale, PEARL, 0.2)), (0.35, WOOD.pale), (1, mix(WOOD.base, WOOD.pale, 0.35))])
    planks = [el("line", x1=0, y1=y, x2=W, y2=y, stroke=WOOD.deep, stroke_width=3, stroke_opacity=0.22)
              for y in (470, 560, 640)]
    knots = [el("ellipse", cx=x, cy=y, rx=14, ry=5, fill="none", stroke=WOOD.deep, stroke_width=2.5, stroke_opacity=0.22)
             for x, y in ((140, 515), (880, 600), (300, 610), (760, 500))]
    mat = doc.radial([(0, mix(mat_hue.pale, PEARL, 0.3)), (0.75, mat_hue.pale),
                      (1, mix(mat_hue.base, mat_hue.pale, 0.4))])
    return group(
        el("rect", y=BENCH_TOP, width=W, height=H - BENCH_TOP, fill=top),
        el("rect", y=BENCH_TOP - 8, width=W, height=16, fill=WOOD.base),
        el("rect", y=BENCH_TOP + 8, width=W, height=5, fill=SHADE, fill_opacity=0.12),
        *planks, *knots,
        el("ellipse", cx=W / 2, cy=520, rx=420, ry=104, fill=mat, stroke=mat_hue.base, stroke_width=5),
        el("ellipse", cx=W / 2, cy=520, rx=392, ry=86, fill="none", stroke=PEARL, stroke_width=3,
           stroke_dasharray="14 10", stroke_opacity=0.8))


def background(wall: Wall, on_wall) -> str:
    """The room with `on_wall(doc)`, the workshop's own things, between the lamp and the bench."""
    doc = Doc(W, H)
    rnd = random.Random(5)
    spots = [(rnd.uniform(0, W), rnd.uniform(0, BENCH_TOP - 40), rnd.uniform(20, 50), rnd.uniform(0.2, 0.4))
             for _ in range(12)]
    return doc.add(
        _wall(doc, wall),
        bokeh(doc, spots),
        _lamp(doc, W / 2),
        *on_wall(doc),
        _bench(doc, wall.mat),
    ).text()
