"""Tools the bracelet and the brooch both use: the water jug and the sanding
block, drawn as chunky toys (docs/art-direction.md).

A carried tool is held at 80 % of its width and 20 % of its height (unless said) and works
at its working point; these pictures put the part that works there:

    jug        held by its handle (93 % of the width, 42 % of the height); works at the mouth of its spout
    sandpaper  works at its middle, the paper side down

(shares of the picture from the bottom left, as the engine counts).
"""

import random

from art.palette import CORAL, MINT, PEARL, SKY, mix
from art.shapes import rounded_rect
from art.svg import Doc, el, fmt, group
from workbench.tools import WOOD, _body as body

JUG = (160, 150)
JUG_SPOUT = (10.0, 44.0)                   # y down
SANDER = (150, 100)


def jug() -> str:
    """A round sky-blue jug of water with a spout on the left."""
    w, h = JUG
    doc = Doc(w, h)
    sx, sy = JUG_SPOUT
    pot = (f"M38,34 H118 Q146,70 136,112 Q128,142 80,142 Q32,142 24,112 Q14,70 38,34 Z")
    spout = f"M44,58 L{fmt(sx)},{fmt(sy - 8)} L{fmt(sx + 4)},{fmt(sy + 8)} L40,82 Z"
    return doc.add(group(
        el("path", d=f"M118,52 Q160,56 150,92 Q142,116 124,112", fill="none", stroke=SKY.deep, stroke_width=16,
           stroke_linecap="round"),
        el("path", d=f"M118,52 Q160,56 150,92 Q142,116 124,112", fill="none", stroke=SKY.base, stroke_width=8,
           stroke_linecap="round"),
        el("path", d=spout, fill=SKY.base, stroke=SKY.deep, stroke_width=4.5, stroke_linejoin="round"),
        el("path", d=pot, fill=body(doc, SKY), stroke=SKY.deep, stroke_width=5, stroke_linejoin="round"),
        el("ellipse", cx=78, cy=36, rx=42, ry=10, fill=mix(SKY.pale, PEARL, 0.3), stroke=SKY.deep, stroke_width=4),
        el("ellipse", cx=78, cy=38, rx=32, ry=6, fill=SKY.base),
        el("path", d="M44,66 Q38,96 52,122", fill="none", stroke=PEARL, stroke_width=8, stroke_linecap="round",
           stroke_opacity=0.6),
        el("path", d="M70,84 Q78,72 86,84 Q86,96 78,98 Q70,96 70,84 Z", fill=PEARL, fill_opacity=0.85),
        filter=doc.shadow(dy=4, blur=3))).text()


def sander() -> str:
    """A wooden sanding block with coral sandpaper under it and a mint knob on top."""
    w, h = SANDER
    doc = Doc(w, h)
    rnd = random.Random(9)
    grit = [el("circle", cx=rnd.uniform(20, w - 20), cy=rnd.uniform(h - 32, h - 14), r=rnd.uniform(1.2, 2.2),
               fill=CORAL.deep, fill_opacity=0.7) for _ in range(40)]
    return doc.add(group(
        rounded_rect(10, h - 38, w - 20, 28, 12, fill=CORAL.base, stroke=CORAL.deep, stroke_width=4),
        *grit,
        rounded_rect(16, 30, w - 32, h - 62, 18, fill=body(doc, WOOD), stroke=WOOD.deep, stroke_width=5),
        rounded_rect(30, 38, w - 60, 10, 5, fill=PEARL, fill_opacity=0.5),
        el("ellipse", cx=w / 2, cy=28, rx=26, ry=16, fill=body(doc, MINT), stroke=MINT.deep, stroke_width=4),
        el("ellipse", cx=w / 2 - 8, cy=23, rx=8, ry=4, fill=PEARL, fill_opacity=0.7),
        filter=doc.shadow(dy=3, blur=2.5))).text()


def pictures():
    return {
        "gongju/ygt_shuihu.png": jug(),
        "gongju/ygt_shazhi.png": sander(),
    }

